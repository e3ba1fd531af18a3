<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: arifmora [параметры]
Арифмора — интерактивный справочник по числам для школьников.
Без параметров открывает главное меню.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию программы и выйти

Принимаются и параметры библиотеки Qt, например -platform ИМЯ или -style ИМЯ.
</source>
        <translation>Usage: arifmora [options]
Arifmora (Арифмора): an interactive reference book on numbers for school pupils.
Started without arguments, it opens its main menu.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

The options of the Qt toolkit, such as -platform NAME or -style NAME, are accepted too.
</translation>
    </message>
    <message>
        <source>arifmora: %1
Справка о параметрах: arifmora --help
</source>
        <translation>arifmora: %1
Try &apos;arifmora --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Не указано значение параметра «%1».</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>arifmora: не найден графический дисплей (DISPLAY: %1, WAYLAND_DISPLAY: %2). Запустите программу на рабочем столе.
</source>
        <translation>arifmora: no graphical display was found (DISPLAY: %1, WAYLAND_DISPLAY: %2). Start the program on a desktop.
</translation>
    </message>
    <message>
        <source>arifmora: не хватило памяти, программа завершена. Закройте другие программы и запустите её снова.
</source>
        <translation>arifmora: the program ran out of memory and has ended. Close other programs and start it again.
</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>&apos;%1&apos;</translation>
    </message>
</context>
</TS>
