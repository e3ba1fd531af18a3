#!/usr/bin/env bash
# A blind pupil's session with Orca, the screen reader, driven by the keyboard alone: the test
# presses keys as the pupil does and listens to what Orca says (tests/e2e/orca.sh).
#  1. the typical request: "Разделы программы", "Виды чисел", "Простые", "Практикум", the
#     mode, 97, "Определить", and the answer «ДА» is heard without moving the focus; letters
#     typed into the number and the button: the message is heard, and the pupil is back;
#  2. the lesson: its task, 1234 × 9 on the calculator heard as 11106, a letter that the
#     display refuses, the answer, and the next stage's task; Orca's review of the screen
#     reads the new stage;
#  3. "Помощь": the panel's text read line by line with the review keys;
#  4. a dragon drawn from the fractal window, heard when it is done, and a colour chosen;
#  5. "Выход из программы" ends the program.
set -u
app=$1
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/orca.sh"
play_again_if_speech_crashed "$@"

start_xvfb
start_orca
start_app "$app"
echo "== the main menu"
expect_speech "Разделы программы свёрнуто нажимаемая кнопка"

echo "== the typical request"
key_then space "Виды чисел свёрнуто нажимаемая кнопка" # the panel opens, its first button has the focus
key_then space "Простые свёрнуто нажимаемая кнопка"
key_then space "Теория нажимаемая кнопка"
tab_to Tab "Практикум нажимаемая кнопка"
key_then space "Простые числа рамка"
expect_speech "Является ли число простым"
key_then space "'выбрано"
tab_to Tab "Число текст"
type_heard 97
tab_to Tab "Определить нажимаемая кнопка"
key_then space "'ДА" # read out where it appears; the focus stays on the button

echo "== letters in the number field"
tab_to shift+Tab "Число текст"
xdotool key ctrl+a
type_heard abc
tab_to Tab "Определить нажимаемая кнопка"
key_then space "тревога"
expect_speech "Введите корректное значение!"
key_then Return "Простые числа рамка" # back in the workshop, where the pupil was
expect_speech "Определить нажимаемая кнопка"
tab_to Tab "Закрыть окно нажимаемая кнопка"
key_then space "Арифмора\" рамка"

echo "== the lesson"
tab_to shift+Tab "Калькулятор нажимаемая кнопка"
key_then space "Калькулятор рамка"
expect_speech "Табло калькулятора"
tab_to shift+Tab "Ответ на задание текст"
expect_speech "Для начала возьмите последовательность 12,123,1234"
tab_to Tab "Табло калькулятора"
forget_speech
xdotool type --delay 60 "1234*9"
expect_speech "'9." # the display after the last key
key_then Return "'11106"
key_then x "Ничего не введено" # a letter that the display refuses
tab_to shift+Tab "Ответ на задание текст"
xdotool key ctrl+a
type_heard 87654321
tab_to Tab "Далее нажимаемая кнопка"
key_then space "Ответ на задание текст" # the next stage's answer box takes the focus
expect_speech "А теперь перевернём множимые"
# The review keys read the new stage's text, which was hidden when the window opened.
forget_speech
for _ in 1 2 3 4 5; do
    review_key KP_Home
done
heard_since | sed 's/^/  Orca: /'
heard_since | grep -aqF "А теперь перевернём множимые" || fail "the review did not read the second stage"
forget_speech
tab_to shift+Tab "Выход нажимаемая кнопка"
key_then space "Арифмора\" рамка"

echo "== the help panel"
tab_to shift+Tab "Помощь свёрнуто нажимаемая кнопка"
key_then space "расширено"
forget_speech
help_lines=(
    "Приветствую вас !"
    "Данная программа поможет Вам окунуться в замечательный мир чисел и  раскроет их тайны."
    "Чтобы пользоваться программой необходимо выбрать нужный пункт в \"Главном меню\" программы, после чего выбрать"
    "раздел , который вам необходим , указания в кажом разделе имеются. Просим Вас внимательно читать всю информацию,"
    "которую будет выдавать Вам программа . Просим внимательно отнестись к просьбам по поводу ввода данных в формы,"
    "чтобы не допустить ошибок."
    "На каждом из окон (Кроме главного ) есть кнопка \"Закрыть окно\" - используйте ее для закрытия окна на котором она"
    "находится. Выйти из программы возможно лищь нажав кнопку \"Выход из программы\" на главном окне , вы можете это"
    "сделать в любое время, даже если у Вас открыты сторонние окна программы."
    "Еще раз повторяем , что программа расчитана на грамотный ввод данных, вводите лишь те данные , которые от вас"
    "требуется. Если вы ввели неверные данные мы не можем гарантировать правильную ее работу !"
    "Программа преднозначенна лишь для ознакомления с материалом о числах и математических закономерностях."
    "В ней может отсутствовать некоторая важная информация , но Вы всегда сможете найти ее в учебниках Математики =)"
    "Спасибо за внимание , желаем удачи!"
    "P.S. Весь материал предоставлен Wikipedia - Свободной энциклопедией , а так же литературой по теории чисел, читайте !"
)
# Up to the panel's first line, then down line by line to its last.
for _ in $(seq 10); do
    review_key KP_Home
    heard_since | grep -aqF "${help_lines[0]}" && break
done
forget_speech
review_key KP_Up
for _ in $(seq 25); do
    heard_since | grep -aqF "${help_lines[-1]}" && break
    review_key KP_Page_Up
done
review=$(heard_since)
echo "$review" | sed 's/^/  Orca: /'
for line in "${help_lines[@]}"; do
    echo "$review" | grep -aqF -- "$line" || fail "the review of the help panel never read «$line»"
done

echo "== a dragon"
tab_to shift+Tab "Разделы программы свёрнуто нажимаемая кнопка"
key_then space "Виды чисел свёрнуто нажимаемая кнопка"
tab_to Tab "Фракталы свёрнуто нажимаемая кнопка"
key_then space "Нарисовать фрактал нажимаемая кнопка"
key_then space "Фракталы рамка"
expect_speech "Квадрат"
key_then Down "Треугольник Серпинского"
key_then Down "Кривая дракона"
key_then space "'выбрано"
tab_to Tab "Детализация текст"
type_heard 6
tab_to Tab "Скорость прорисовки бегунок"
key_then End "100"
tab_to Tab "Координата 1 текст"
type_heard 500
tab_to Tab "Цвет границ фрактала"
key_then Down "Тёмно-красный" # the colour chosen is heard
tab_to Tab "Координата 2 текст"
type_heard 500
tab_to Tab "OK нажимаемая кнопка"
key_then space "Кривая дракона: координата 1 — 500, координата 2 — 500, детализация 6; готово" 60
tab_to Tab "Выход нажимаемая кнопка"
key_then space "Арифмора\" рамка"

echo "== the end"
tab_to shift+Tab "Выход из программы нажимаемая кнопка"
xdotool key space # Orca waits for the program's answer to every key: it is left to end alone
expect_exit "Выход из программы"
echo PASS
