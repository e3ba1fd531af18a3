// The words the pictures carry, per language. Another language is one more entry here and
// one more block of its files in resources/resources.qrc.
#include "picgen.h"

namespace picgen {

QList<Language> Languages() {
    return {
        {QString(),
         {
             .name = QStringLiteral("Арифмора"),
             .invitation = {QStringLiteral("Приглашаем вас в удивительный мир чисел —"),
                            QStringLiteral("откройте вместе с нами его тайны и загадки!")},
             .hint = QStringLiteral("Нажмите на нужный пункт меню"),
             .hintExample = QStringLiteral("например, «Разделы программы» или «Помощь»"),
             .answer = QStringLiteral("Ответ Системы"),
             .museum = QStringLiteral("МУЗЕЙ  ИСКУССТВ"),
             .napier = QStringLiteral("Джон Непер"),
             .piValue = QStringLiteral("≈ 3,14"),
         }},
        // The menu's buttons are quoted by their English captions; proper names are written
        // as English texts write them.
        {QStringLiteral("en"),
         {
             .name = QStringLiteral("Arifmora"),
             .invitation = {QStringLiteral("Welcome to the amazing world of numbers —"),
                            QStringLiteral("come and discover its secrets and puzzles with us!")},
             .hint = QStringLiteral("Click the menu item you need"),
             .hintExample = QStringLiteral("for example, “Program sections” or “Help”"),
             .answer = QStringLiteral("System’s Answer"),
             .museum = QStringLiteral("SEATTLE  ART  MUSEUM"),
             .napier = QStringLiteral("John Napier"),
             .piValue = QStringLiteral("≈ 3.14"),
         }},
    };
}

} // namespace picgen
