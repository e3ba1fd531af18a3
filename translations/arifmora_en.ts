<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Сообщения программы</source>
        <translation>Program messages</translation>
    </message>
    <message>
        <source>Ничего не введено</source>
        <extracomment>Said when a field refused what was typed into it.</extracomment>
        <translation>Nothing entered</translation>
    </message>
    <message>
        <source>… всего строк: %1</source>
        <extracomment>Ends a list read out by its first ten lines; %1 is the number of lines the list has.</extracomment>
        <translation>… %1 lines in all</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Делить на 0 нельзя</source>
        <translation>You cannot divide by 0</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Тёмно-красный</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Светло-серый</source>
        <translation>Light gray</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Bright green</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Пурпурный</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
</context>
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
Arifmora: an interactive reference book on numbers for school pupils.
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
<context>
    <name>PrimesWorkshop</name>
    <message>
        <source>Введите число больше 1 и меньше 1 000 000</source>
        <translation>Enter a number greater than 1 and less than 1,000,000</translation>
    </message>
    <message>
        <source>ДА</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>НЕТ</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Введите число больше 1</source>
        <translation>Enter a number greater than 1</translation>
    </message>
</context>
<context>
    <name>SaveDrawing</name>
    <message>
        <source>Сохранить рисунок</source>
        <extracomment>The save dialog&apos;s caption.</extracomment>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>фрактал.png</source>
        <extracomment>The name the save dialog proposes for the drawing&apos;s file.</extracomment>
        <translation>fractal.png</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <extracomment>The kind of file the save dialog writes; the part in brackets stays as it is.</extracomment>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 one of the reasons below.</extracomment>
        <translation>Could not save the drawing to the file “%1”: %2</translation>
    </message>
    <message>
        <source>папки &quot;%1&quot; нет.</source>
        <extracomment>%1 is the first folder of the path that does not exist.</extracomment>
        <translation>there is no folder “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — это файл, а не папка.</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>это имя папки, а не файла.</source>
        <translation>that is the name of a folder, not of a file.</translation>
    </message>
    <message>
        <source>имя файла слишком длинное.</source>
        <translation>the file name is too long.</translation>
    </message>
    <message>
        <source>путь к файлу слишком длинный.</source>
        <translation>the path to the file is too long.</translation>
    </message>
    <message>
        <source>в папку &quot;%1&quot; запись запрещена.</source>
        <extracomment>%1 is the folder the file would go into.</extracomment>
        <translation>writing to the folder “%1” is not allowed.</translation>
    </message>
    <message>
        <source>диск с папкой &quot;%1&quot; открыт только для чтения.</source>
        <extracomment>%1 is the folder the file would go into.</extracomment>
        <translation>the disk holding the folder “%1” is read-only.</translation>
    </message>
    <message>
        <source>файл защищён от записи.</source>
        <translation>the file is write-protected.</translation>
    </message>
    <message>
        <source>на диске не хватает места.</source>
        <translation>there is not enough space on the disk.</translation>
    </message>
</context>
<context>
    <name>SeriesAnalysis</name>
    <message>
        <source>Нет таких чисел</source>
        <translation>No such numbers</translation>
    </message>
    <message>
        <source>Недостаточно данных</source>
        <translation>Not enough data</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TAnaliz</name>
    <message>
        <source>Анализ числового ряда</source>
        <translation>Number Series Analysis</translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation>Magnifying glass</translation>
    </message>
    <message>
        <source>Лупа над цифрами 1010 на листе в клетку.</source>
        <translation>A magnifying glass over the digits 1010 on squared paper.</translation>
    </message>
    <message>
        <source>:/pictures/magnifier.jpg</source>
        <translation>:/pictures/magnifier.jpg</translation>
    </message>
    <message>
        <source>Введите ряд целочисленных числел через запятую (Пример : 2,5,100,254)</source>
        <translation>Enter a series of integers separated by commas (example: 2,5,100,254)</translation>
    </message>
    <message>
        <source>Ответ системы :</source>
        <translation>System’s answer</translation>
    </message>
    <message>
        <source>Запятые служат разделением чисел , лишняя запятая приведет к сбою программы</source>
        <translation>Commas separate the numbers; an extra comma will cause an error</translation>
    </message>
    <message>
        <source>Простые : </source>
        <translation>Prime:</translation>
    </message>
    <message>
        <source>Составные :</source>
        <translation>Composite:</translation>
    </message>
    <message>
        <source>Четные :</source>
        <translation>Even:</translation>
    </message>
    <message>
        <source>Нечетные : </source>
        <translation>Odd:</translation>
    </message>
    <message>
        <source>Вводите числа в диапозоне от  -1 000 000 до 1 000 000 !!! </source>
        <translation>Enter numbers from -1 000 000 to 1 000 000 only!</translation>
    </message>
    <message>
        <source>Это ряд Фибоначчи : </source>
        <translation>Fibonacci series:</translation>
    </message>
    <message>
        <source>Отрицательные :</source>
        <translation>Negative:</translation>
    </message>
    <message>
        <source>Положительные :</source>
        <translation>Positive:</translation>
    </message>
    <message>
        <source>Сумма элементов : </source>
        <translation>Sum of numbers:</translation>
    </message>
    <message>
        <source>Среднее значение :</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Наименьшее :</source>
        <translation>Smallest:</translation>
    </message>
    <message>
        <source>Наибольшее :</source>
        <translation>Largest:</translation>
    </message>
    <message>
        <source>Начать Анализ</source>
        <translation>Start analysis</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Очистить поля</source>
        <translation>Clear fields</translation>
    </message>
    <message>
        <source>Введите числовой ряд или число!</source>
        <translation>Enter a series of numbers or a single number!</translation>
    </message>
    <message>
        <source>Ошибка в вводе !</source>
        <translation>Input error!</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot;</source>
        <translation>Arifmora Interactive Reference Book</translation>
    </message>
</context>
<context>
    <name>TEForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Константа Непера</source>
        <translation>Arifmora Interactive Reference Book – Napier’s Constant</translation>
    </message>
    <message>
        <source>Число Е</source>
        <translation>About e</translation>
    </message>
    <message>
        <source>about</source>
        <translation>about</translation>
    </message>
    <message>
        <source>Число e — основание натурального логарифма, трансцендентная математическая константа.</source>
        <translation>The number e is the base of the natural logarithm, a transcendental mathematical constant.</translation>
    </message>
    <message>
        <source>Его также называют числом Эйлера или числом Непера и обозначают строчной латинской буквой «e».</source>
        <translation>It is also called Euler’s number or Napier’s constant and is denoted by the lowercase Latin letter e.</translation>
    </message>
    <message>
        <source>Число e очень важно в дифференциальном и интегральном исчислении, а также во многих других разделах математики.</source>
        <translation>The number e is very important in differential and integral calculus and in many other branches of mathematics.</translation>
    </message>
    <message>
        <source>В экономике e — предел роста вклада за год при ставке 100 % годовых: как часто ни начисляй проценты, вклад вырастет не больше чем в e раз.</source>
        <translation>In economics, e is the limit of a deposit’s growth over a year at 100% annual interest: however often the interest is added, the deposit will never grow more than e-fold.</translation>
    </message>
    <message>
        <source>Числом Непера его называют в честь шотландского учёного Джона Непера, который в 1614 году издал труд «Описание удивительной таблицы логарифмов».</source>
        <translation>It is called Napier’s constant after the Scottish mathematician John Napier, who in 1614 published “A Description of the Admirable Table of Logarithms.”</translation>
    </message>
    <message>
        <source>Портрет Джона Непера</source>
        <translation>Portrait of John Napier</translation>
    </message>
    <message>
        <source>Портрет шотландского учёного Джона Непера в манере гравюры: пожилой человек в чёрной шапочке, с длинной бородой, в гофрированном воротнике; под портретом его имя и годы жизни.</source>
        <translation>An engraving-style portrait of the Scottish mathematician John Napier: an elderly man in a black cap, with a long beard and a ruff collar; under the portrait, his name and the years of his life.</translation>
    </message>
    <message>
        <source>:/pictures/napier.jpg</source>
        <translation>:/pictures/napier.jpg</translation>
    </message>
    <message>
        <source>Приблизительное значение числа Е</source>
        <translation>Approximate value of e</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
<context>
    <name>TFibonachiForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Числа Фибоначчи</source>
        <translation>Arifmora Interactive Reference Book – Fibonacci Numbers</translation>
    </message>
    <message>
        <source>Игральные кости</source>
        <translation>Dice</translation>
    </message>
    <message>
        <source>Пять белых игральных костей.</source>
        <translation>Five white dice.</translation>
    </message>
    <message>
        <source>:/pictures/dice.jpg</source>
        <translation>:/pictures/dice.jpg</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>intro</translation>
    </message>
    <message>
        <source>Ряд чисел Фибоначчи , это последовательность чисел , кажое из которых равно сумме двух предыдущих </source>
        <translation>The Fibonacci numbers form a sequence in which each number is the sum of the two before it.</translation>
    </message>
    <message>
        <source>Для работы с программой выберете нужный Вам пункт и введите значение ... </source>
        <translation>To begin, choose the option you need and enter a value...</translation>
    </message>
    <message>
        <source>(Программа выдаст введенное Вами количество чисел из ряда 1,2,3,5,8 ...., не более 40 )</source>
        <translation>(The program lists as many numbers of the series 1, 2, 3, 5, 8, ... as you ask for, up to 40)</translation>
    </message>
    <message>
        <source>(Программа выдаст число из ряда 1,2,3,5,8 ... которые стоит на введенной вами позиции, не более 40)</source>
        <translation>(The program shows the number of the series 1, 2, 3, 5, 8, ... at the position you enter, up to 40)</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Целое число не больше 40.</source>
        <translation>A whole number no greater than 40.</translation>
    </message>
    <message>
        <source>Найти количество чисел из стандартного ряда</source>
        <translation>List the first numbers of the series</translation>
    </message>
    <message>
        <source>Найти число по позиции в ряду </source>
        <translation>Find a number by its position</translation>
    </message>
    <message>
        <source>Ответ системы</source>
        <translation>System’s answer</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ошибка в вводе !</source>
        <translation>Input error!</translation>
    </message>
</context>
<context>
    <name>TFiguredNumberForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фигурные числа</source>
        <translation>Arifmora Interactive Reference Book – Figurate Numbers</translation>
    </message>
    <message>
        <source>Фигурные Числа</source>
        <translation>Figurate numbers</translation>
    </message>
    <message>
        <source>Фигурные числа — общее название чисел, которые связаны с геометрическими фигурами.</source>
        <translation>“Figurate numbers” is the general name for numbers that are linked to geometric figures.</translation>
    </message>
    <message>
        <source>Виды фигурных чисел</source>
        <translation>Figurate number types</translation>
    </message>
    <message>
        <source>Различают следующие виды фигурных чисел:</source>
        <translation>There are these types of figurate numbers:</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>1 ) Линейные числа — числа, которые не раскладываются на множители, большие единицы; это единица и простые числа:</source>
        <translation>1) Linear numbers are numbers that cannot be split into factors greater than one; they are one and the prime numbers:</translation>
    </message>
    <message>
        <source>1, 2, 3, 5, 7, 11, 13, 17, 19, 23, …</source>
        <translation>1, 2, 3, 5, 7, 11, 13, 17, 19, 23, …</translation>
    </message>
    <message>
        <source>plane</source>
        <translation>plane</translation>
    </message>
    <message>
        <source>2) Плоские числа — произведения двух множителей, больших единицы, то есть составные числа:</source>
        <translation>2) Plane numbers are products of two factors greater than one, that is, composite numbers:</translation>
    </message>
    <message>
        <source>4, 6, 8, 9, 10, 12, 14, 15, …</source>
        <translation>4, 6, 8, 9, 10, 12, 14, 15, …</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>3) Телесные числа — произведения трёх множителей, больших единицы:</source>
        <translation>3) Solid numbers are products of three factors greater than one:</translation>
    </message>
    <message>
        <source>8, 12, 16, 18, 20, 24, 27, 28, …</source>
        <translation>8, 12, 16, 18, 20, 24, 27, 28, …</translation>
    </message>
    <message>
        <source>4) Многоугольные числа</source>
        <translation>4) Polygonal numbers</translation>
    </message>
    <message>
        <source>Многоугольные числа правильных многоугольников</source>
        <translation>Polygonal numbers of regular polygons</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definition</translation>
    </message>
    <message>
        <source>ОПРЕДЕЛЕНИЕ : </source>
        <translation>DEFINITION:</translation>
    </message>
    <message>
        <source>n-е по порядку m-угольное число P_{n} есть сумма n членов арифметической прогрессии, у которой первый член есть 1, а разность равна m-2.</source>
        <translation>The n-th m-gonal number P_{n} is the sum of the first n terms of the arithmetic progression whose first term is 1 and whose common difference is m-2.</translation>
    </message>
    <message>
        <source>Например, треугольные числа получаются как частичные суммы ряда 1+2+3+4 , а четырёхугольным (квадратным) числам соответствует ряд 1+3+5+7 </source>
        <translation>For example, the triangular numbers are the partial sums of the series 1+2+3+4+…, and the quadrilateral (square) numbers come from the series 1+3+5+7+…</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
<context>
    <name>TForm666</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Табло калькулятора</source>
        <translation>Calculator display</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>В этом разделе вы увидите какими красивыми бывают числа</source>
        <translation>In this section you will see how beautiful numbers can be</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Для начала возьмите последовательность 12,123,1234, ... , 123456789 </source>
        <translation>To begin, take the sequence 12, 123, 1234, ..., 123456789</translation>
    </message>
    <message>
        <source>и умножте каждое из чисел последовательности на 9 (для удобства</source>
        <translation>and multiply each of its numbers by 9 (the micro-calculator</translation>
    </message>
    <message>
        <source>справа расположен микрокалькулятор) запишите последнюю цифру каждого</source>
        <translation>on the right is there to help). Write the last digit of each</translation>
    </message>
    <message>
        <source> из получившихся значений в поле чтобы проверить правильность вычислений.</source>
        <translation>result, in order, in the box to check your calculations.</translation>
    </message>
    <message>
        <source>task2</source>
        <translation>task2</translation>
    </message>
    <message>
        <source> А теперь перевернём множимые, т.е. умножим на 9 ряд 21, 321, 4321, ..., 987654321</source>
        <translation>Now reverse the numbers: multiply 21, 321, 4321, ..., 987654321</translation>
    </message>
    <message>
        <source>запишите последнюю цифру каждого  из получившихся значений в поле.</source>
        <translation>by 9 and write the last digit of each result, in order, in the box.</translation>
    </message>
    <message>
        <source>task3</source>
        <translation>task3</translation>
    </message>
    <message>
        <source>Возьмём число 12345679 и будем умножать его по очереди на все однознычные</source>
        <translation>Take the number 12345679 and multiply it in turn by every one-digit</translation>
    </message>
    <message>
        <source>числа и на 9 (например 12345679 * 1 * 9, 12345679*2*9 и т. д.)</source>
        <translation>number and by 9 (e.g. 12345679 * 1 * 9, 12345679 * 2 * 9, etc.).</translation>
    </message>
    <message>
        <source>запишите в поле одну любую цифру из каждого получившегося значения.</source>
        <translation>Write any one digit of each result, in order, in the box.</translation>
    </message>
    <message>
        <source>И, напоследок, интересная задача.</source>
        <translation>And finally, an interesting puzzle.</translation>
    </message>
    <message>
        <source>story</source>
        <translation>story</translation>
    </message>
    <message>
        <source>К одному купцу, очень богатому, как-то пришёл  человек с очень  странным </source>
        <translation>One day a man came to a very rich merchant with a very strange</translation>
    </message>
    <message>
        <source>предложением. - Давай, говорит человек купцу,-  составим с тобой договор,</source>
        <translation>offer. “Let’s make a deal,” he said to the merchant. “Every day</translation>
    </message>
    <message>
        <source>по которому я тебе каждый день в течении месяца буду приносить по 50 000р,</source>
        <translation>for a month I will bring you 50,000 rubles, and you will give me</translation>
    </message>
    <message>
        <source>а ты мне в первый день дашь 1к во сторой день -  2к в третий - 4к и далее каждый</source>
        <translation>1 kopeck on the first day, 2 kopecks on the second, 4 on the third,</translation>
    </message>
    <message>
        <source>день будешь давать мне больше прежнего.</source>
        <translation>and each day after that twice as much as the day before.”</translation>
    </message>
    <message>
        <source>task4</source>
        <translation>task4</translation>
    </message>
    <message>
        <source>запишите в первое поле сколько дал купцу странный человек, а во второе поле</source>
        <translation>In the first box, write how much the strange man gave the merchant;</translation>
    </message>
    <message>
        <source>сколько дал странному человеку дал купец. (значение округлите до целого числа)</source>
        <translation>in the second, how much the merchant gave him (in whole rubles).</translation>
    </message>
    <message>
        <source>Ваши расчёты верны!</source>
        <translation>Your calculations are correct!</translation>
    </message>
    <message>
        <source>Ответ на задание</source>
        <translation>Answer to the exercise</translation>
    </message>
    <message>
        <source>Сколько дал купцу странный человек</source>
        <translation>How much the strange man gave the merchant</translation>
    </message>
    <message>
        <source>Сколько дал странному человеку купец</source>
        <translation>How much the merchant gave the strange man</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Запятая</source>
        <extracomment>The key of the decimal separator: a comma in Russian, a point in English.</extracomment>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Квадратный корень</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Вы произвели неправильный подсчёт</source>
        <translation>Your calculation is wrong.</translation>
    </message>
</context>
<context>
    <name>TFractalForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фракталы</source>
        <translation>Arifmora Interactive Reference Book – Fractals</translation>
    </message>
    <message>
        <source>Фрактал</source>
        <translation>Fractal</translation>
    </message>
    <message>
        <source>:/pictures/fractal.jpg</source>
        <translation>:/pictures/fractal.jpg</translation>
    </message>
    <message>
        <source>intro</source>
        <translation>intro</translation>
    </message>
    <message>
        <source>Фрактал - геометрическая фигура, обладающая свойствами самоподобия.</source>
        <translation>A fractal is a geometric figure that is self-similar.</translation>
    </message>
    <message>
        <source>Для создания собственного фрактала выберете нужный пункт!</source>
        <translation>To make a fractal of your own, choose one of the options!</translation>
    </message>
    <message>
        <source>Форма фрактала :</source>
        <translation>Fractal shape:</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>(Фрактал , состоящий из квадрата с указанными Вами параметрами)</source>
        <translation>(A fractal made of squares, with the values you enter)</translation>
    </message>
    <message>
        <source>Треугольник Серпинского</source>
        <translation>Sierpinski triangle</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>(Вывод Треугольника Серпинского с указанными Вами кол-вом</source>
        <translation>(Draws a Sierpinski triangle with as many repetitions</translation>
    </message>
    <message>
        <source> повторений)</source>
        <translation>as you enter)</translation>
    </message>
    <message>
        <source>Кривая дракона</source>
        <translation>Dragon curve</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>(Вывод Кривой Дракона по указанным Вами координатам и с указанной </source>
        <translation>(Draws a dragon curve at the coordinates you enter, with the</translation>
    </message>
    <message>
        <source>детализацией)</source>
        <translation>detail you set)</translation>
    </message>
    <message>
        <source>Cправка по вводу данных</source>
        <translation>Help on entering values</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Размер фрактала</source>
        <translation>Fractal size</translation>
    </message>
    <message>
        <source>Степень числа повторений</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source>Детализация</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Скорость прорисовки</source>
        <translation>Drawing speed</translation>
    </message>
    <message>
        <source>Координата 1</source>
        <translation>Coordinate 1</translation>
    </message>
    <message>
        <source>Цвет границ фрактала</source>
        <translation>Fractal border color</translation>
    </message>
    <message>
        <source>Координата 2</source>
        <translation>Coordinate 2</translation>
    </message>
    <message>
        <source>Цвет фрактала</source>
        <translation>Fractal color</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Поверхность рисования</source>
        <translation>Drawing surface</translation>
    </message>
    <message>
        <source>Вводите только целые числа</source>
        <translation>Enter whole numbers only</translation>
    </message>
    <message>
        <source>При данном значении программа выполниться некорректно</source>
        <extracomment>A value below 1 typed for the size, the number of repetitions or the detail.</extracomment>
        <translation>With this value the program will not work correctly</translation>
    </message>
    <message>
        <source>При данном значении вы не увидите фрактала</source>
        <extracomment>A square larger than the drawing surface.</extracomment>
        <translation>With this value you will not see the fractal</translation>
    </message>
    <message>
        <source>При данном значении программа будет выполняться очень долго</source>
        <translation>With this value the program will take a very long time</translation>
    </message>
    <message>
        <source>Чистая поверхность: фрактал ещё не нарисован.</source>
        <extracomment>What a screen reader says of the drawing surface before anything is drawn on it.</extracomment>
        <translation>Blank surface: no fractal has been drawn yet.</translation>
    </message>
    <message>
        <source>; рисуется.</source>
        <extracomment>Follows the figure and its values (&quot;Dragon curve: …&quot;) while it is being drawn.</extracomment>
        <translation>; being drawn.</translation>
    </message>
    <message>
        <source>; готово.</source>
        <extracomment>Follows the figure and its values (&quot;Dragon curve: …&quot;) once it is drawn.</extracomment>
        <translation>; done.</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save drawing…</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Квадрат: координата 1 — %1, координата 2 — %2, размер фрактала %3</source>
        <extracomment>What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the size.</extracomment>
        <translation>Square: coordinate 1 is %1, coordinate 2 is %2, fractal size %3</translation>
    </message>
    <message>
        <source>Треугольник Серпинского: степень числа повторений %1</source>
        <extracomment>What a screen reader says of the drawing surface: %1 is the typed number of repetitions.</extracomment>
        <translation>Sierpinski triangle: number of repetitions %1</translation>
    </message>
    <message>
        <source>Кривая дракона: координата 1 — %1, координата 2 — %2, детализация %3</source>
        <extracomment>What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the detail.</extracomment>
        <translation>Dragon curve: coordinate 1 is %1, coordinate 2 is %2, detail %3</translation>
    </message>
    <message>
        <source>Абстрактный фрактал в синих и оранжевых тонах на белом фоне.</source>
        <translation>An abstract fractal in shades of blue and orange on a white background.</translation>
    </message>
</context>
<context>
    <name>TFractalHelp</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>square</source>
        <translation>square</translation>
    </message>
    <message>
        <source>Координаты про которых квадрат будет находиться по центру:</source>
        <translation>Coordinates that put the square in the center:</translation>
    </message>
    <message>
        <source>Координата 1 = 320  Координата 2 = 240  Размер = 120 </source>
        <translation>Coordinate 1 = 320  Coordinate 2 = 240  Size = 120</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>Максимальная степень числа повторений треугольника 10</source>
        <translation>The triangle’s largest number of repetitions is 10</translation>
    </message>
    <message>
        <source>При вводе числа больше 10 программа будет выполняться очень долго</source>
        <translation>With a number greater than 10 the program will take a very long time</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>Рекомендованные вводные данные кривой дракона:</source>
        <translation>Recommended values for the dragon curve:</translation>
    </message>
    <message>
        <source>Координата 1 = 500  Координата 2 = 500</source>
        <translation>Coordinate 1 = 500  Coordinate 2 = 500</translation>
    </message>
    <message>
        <source>Не вводите переменную больше 15 иначе программа будет выполняться очень долго</source>
        <translation>Keep the detail at 15 or less, or the program will take a very long time</translation>
    </message>
    <message>
        <source>Так же убедительно просим вас вводить целые числа</source>
        <translation>And please be sure to enter whole numbers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFractalTheoryForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фрактал</source>
        <translation>Arifmora Interactive Reference Book – Fractal</translation>
    </message>
    <message>
        <source>fractal</source>
        <translation>fractal</translation>
    </message>
    <message>
        <source>Фрактал (от латинского fractus — дроблёный, сломанный, разбитый) — это фигура, обладающая свойством самоподобия: она составлена</source>
        <translation>A fractal (from the Latin fractus, “crushed, broken, shattered”) is a figure that is self-similar: it is made up of several</translation>
    </message>
    <message>
        <source>из нескольких частей, каждая из которых подобна всей фигуре целиком. В математике фракталом называют такое множество точек евклидова</source>
        <translation>parts, each of which is similar to the whole figure. In mathematics, a fractal is a set of points in Euclidean space whose</translation>
    </message>
    <message>
        <source>пространства, у которого метрическая размерность (в смысле Минковского или Хаусдорфа) дробная либо отличается от топологической</source>
        <translation>metric dimension (in the sense of Minkowski or Hausdorff) is fractional or differs from its topological dimension</translation>
    </message>
    <message>
        <source>размерности (у линии она равна 1, у поверхности — 2).</source>
        <translation>(which is 1 for a line and 2 for a surface).</translation>
    </message>
    <message>
        <source>Термин</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Множество Мандельброта</source>
        <translation>Mandelbrot set</translation>
    </message>
    <message>
        <source>Множество Мандельброта: чёрная фигура на тёмно-синем фоне со светящимися голубыми и белыми краями.</source>
        <translation>The Mandelbrot set: a black figure on a dark blue background with glowing light blue and white edges.</translation>
    </message>
    <message>
        <source>:/pictures/mandelbrot.jpg</source>
        <translation>:/pictures/mandelbrot.jpg</translation>
    </message>
    <message>
        <source>word</source>
        <translation>word</translation>
    </message>
    <message>
        <source>Слово «фрактал» используют не только в математике. Фракталом могут назвать и такой объект, который</source>
        <translation>The word “fractal” is used not only in mathematics. An object may also be called a fractal</translation>
    </message>
    <message>
        <source>обладает хотя бы одним из свойств, перечисленных ниже:</source>
        <translation>if it has at least one of the properties listed below:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
    <message>
        <source>1) Он имеет нетривиальную структуру при любом масштабе. Этим он отличается от регулярных фигур, таких как</source>
        <translation>1) It has a non-trivial structure at every scale. This sets it apart from regular figures such as</translation>
    </message>
    <message>
        <source>окружность, эллипс или график гладкой функции: если сильно увеличить маленький кусочек регулярной фигуры,</source>
        <translation>a circle, an ellipse or the graph of a smooth function: if you greatly magnify a small piece of a regular</translation>
    </message>
    <message>
        <source>он станет почти неотличим от отрезка прямой. У фрактала же при увеличении структура не упрощается:</source>
        <translation>figure, it looks almost exactly like a straight line segment. A fractal, however, does not get simpler</translation>
    </message>
    <message>
        <source>сколько его ни увеличивай, видны всё новые подробности.</source>
        <translation>when magnified: however much you magnify it, you see ever more detail.</translation>
    </message>
    <message>
        <source>2) Он самоподобен или приближённо самоподобен.</source>
        <translation>2) It is self-similar or approximately self-similar.</translation>
    </message>
    <message>
        <source>3) Он имеет дробную метрическую размерность или метрическую размерность, большую топологической.</source>
        <translation>3) Its metric dimension is fractional or greater than its topological dimension.</translation>
    </message>
    <message>
        <source>mandelbrot</source>
        <translation>mandelbrot</translation>
    </message>
    <message>
        <source>(классический образец фрактала)</source>
        <translation>(a classic example of a fractal)</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>nature</translation>
    </message>
    <message>
        <source>Фрактальными свойствами обладают многие природные объекты: береговые линии морей, облака, кроны деревьев, снежинки, кровеносные сосуды и альвеолы</source>
        <translation>Many natural objects have fractal properties: sea coastlines, clouds, treetops, snowflakes, blood vessels and the alveoli</translation>
    </message>
    <message>
        <source>лёгких людей и животных. Плоские фракталы очень популярны: они красивы, а построить их с помощью компьютера несложно.</source>
        <translation>in the lungs of people and animals. Plane fractals are very popular: they are beautiful, and a computer draws them easily.</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
<context>
    <name>TGeneralFORM</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot;</source>
        <translation>Arifmora Interactive Reference Book</translation>
    </message>
    <message>
        <source>Заголовок «Арифмора»</source>
        <translation>The title “Arifmora”</translation>
    </message>
    <message>
        <source>Название программы «Арифмора» крупными наклонными буквами с мягкой тенью, а под ним приглашение в удивительный мир чисел.</source>
        <translation>The program’s name, “Arifmora,” in large slanted letters with a soft shadow, and under it an invitation into the amazing world of numbers.</translation>
    </message>
    <message>
        <source>:/pictures/header.jpg</source>
        <translation>:/pictures/header.jpg</translation>
    </message>
    <message>
        <source>Кубики с цифрами</source>
        <translation>Number cubes</translation>
    </message>
    <message>
        <source>Рисунок: четыре белых кубика с цифрами от 1 до 9 на гранях.</source>
        <translation>Picture: four white cubes with the digits 1 to 9 on their faces.</translation>
    </message>
    <message>
        <source>:/pictures/cubes.jpg</source>
        <translation>:/pictures/cubes.jpg</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Серая рукописная подсказка «Нажмите на нужный пункт меню» со стрелкой слева от неё, указывающей на меню; ниже мелкая приписка: например, «Разделы программы» или «Помощь».</source>
        <translation>A gray handwritten hint, “Click the menu item you need,” with an arrow on its left pointing at the menu; below it, in small letters: for example, “Program sections” or “Help.”</translation>
    </message>
    <message>
        <source>:/pictures/hint.jpg</source>
        <translation>:/pictures/hint.jpg</translation>
    </message>
    <message>
        <source>73</source>
        <translation>73</translation>
    </message>
    <message>
        <source>А вы знали что число 73 самое лучшее ? Это удивительное число , это 21 простое число , его зеркальное отражение 37 является 12 простым числом , что в свою очередь </source>
        <translation>Did you know that 73 is the best number? It is an amazing number: it is the 21st prime, and its mirror image, 37, is the 12th prime,</translation>
    </message>
    <message>
        <source>зеркально по отношению к 21 , а 3 и 7 при переумножении дают 21 , также в двоичной системе исчисления 73 выглядит 1001001 что является полиндромом </source>
        <translation>whose mirror image is 21; 3 times 7 makes 21; and in binary 73 is written 1001001, which is a palindrome.</translation>
    </message>
    <message>
        <source>Меню программы</source>
        <translation>Program menu</translation>
    </message>
    <message>
        <source>Разделы программы</source>
        <translation>Program sections</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Авторы программы</source>
        <translation>Program authors</translation>
    </message>
    <message>
        <source>Соколова Мария, 10 «А» класс</source>
        <translation>Maria Sokolova, Grade 10A</translation>
    </message>
    <message>
        <source>Кузнецов Илья, 10 «А» класс</source>
        <translation>Ilya Kuznetsov, Grade 10A</translation>
    </message>
    <message>
        <source>г. Заречный, школа № 12</source>
        <translation>School No. 12, Zarechny</translation>
    </message>
    <message>
        <source>Преподаватель :</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Белова</source>
        <translation>Elena Viktorovna</translation>
    </message>
    <message>
        <source>Елена Викторовна</source>
        <translation>Belova</translation>
    </message>
    <message>
        <source>2014 год</source>
        <translation>2014</translation>
    </message>
    <message>
        <source>Виды чисел</source>
        <translation>Kinds of numbers</translation>
    </message>
    <message>
        <source>Простые</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Фигурные</source>
        <translation>Figurate</translation>
    </message>
    <message>
        <source>Составные</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Приветствую вас !</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Данная программа поможет Вам окунуться в замечательный мир чисел и  раскроет их тайны.</source>
        <translation>This program will take you into the wonderful world of numbers and reveal its secrets.</translation>
    </message>
    <message>
        <source>welcome</source>
        <translation>welcome</translation>
    </message>
    <message>
        <source>Чтобы пользоваться программой необходимо выбрать нужный пункт в &quot;Главном меню&quot; программы, после чего выбрать </source>
        <translation>To use the program, choose the item you need in the “Program menu,” then the section you need;</translation>
    </message>
    <message>
        <source>раздел , который вам необходим , указания в кажом разделе имеются. Просим Вас внимательно читать всю информацию,</source>
        <translation>every section has its own instructions. Please read carefully all the information the program gives you.</translation>
    </message>
    <message>
        <source>которую будет выдавать Вам программа . Просим внимательно отнестись к просьбам по поводу ввода данных в формы, </source>
        <translation>Please also pay close attention to what it asks you to enter in its boxes,</translation>
    </message>
    <message>
        <source>чтобы не допустить ошибок.</source>
        <translation>so that you do not make mistakes.</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>windows</translation>
    </message>
    <message>
        <source>На каждом из окон (Кроме главного ) есть кнопка &quot;Закрыть окно&quot; - используйте ее для закрытия окна на котором она </source>
        <translation>Every window (except the main one) has a “Close window” button: use it to close the window it is on. You can leave the</translation>
    </message>
    <message>
        <source>находится. Выйти из программы возможно лищь нажав кнопку &quot;Выход из программы&quot; на главном окне , вы можете это </source>
        <translation>program only by pressing the “Exit program” button in the main window; you can do this at any time, even if other windows of</translation>
    </message>
    <message>
        <source>сделать в любое время, даже если у Вас открыты сторонние окна программы.</source>
        <translation>the program are still open.</translation>
    </message>
    <message>
        <source>input</source>
        <translation>input</translation>
    </message>
    <message>
        <source>Еще раз повторяем , что программа расчитана на грамотный ввод данных, вводите лишь те данные , которые от вас </source>
        <translation>Once again: the program is designed for correct input, so enter only the data that you are asked for. If you enter wrong data,</translation>
    </message>
    <message>
        <source>требуется. Если вы ввели неверные данные мы не можем гарантировать правильную ее работу !</source>
        <translation>we cannot guarantee that the program will work correctly!</translation>
    </message>
    <message>
        <source>purpose</source>
        <translation>purpose</translation>
    </message>
    <message>
        <source>Программа преднозначенна лишь для ознакомления с материалом о числах и математических закономерностях. </source>
        <translation>The program is only meant to introduce you to facts about numbers and mathematical patterns. Some important information</translation>
    </message>
    <message>
        <source>В ней может отсутствовать некоторая важная информация , но Вы всегда сможете найти ее в учебниках Математики =) </source>
        <translation>may be missing from it, but you can always find it in your math textbooks :)</translation>
    </message>
    <message>
        <source>Спасибо за внимание , желаем удачи!</source>
        <translation>Thank you for your attention, and good luck!</translation>
    </message>
    <message>
        <source>P.S. Весь материал предоставлен Wikipedia - Свободной энциклопедией , а так же литературой по теории чисел, читайте !</source>
        <translation>P.S. All the material comes from Wikipedia, the free encyclopedia, and from books on number theory. Keep reading!</translation>
    </message>
    <message>
        <source>Интересные константы</source>
        <translation>Interesting constants</translation>
    </message>
    <message>
        <source>Символ π</source>
        <translation>The symbol π</translation>
    </message>
    <message>
        <source>Греческая буква π — обозначение константы Архимеда.</source>
        <translation>The Greek letter π, the symbol of Archimedes’ constant.</translation>
    </message>
    <message>
        <source>:/pictures/symbol_pi.jpg</source>
        <translation>:/pictures/symbol_pi.jpg</translation>
    </message>
    <message>
        <source>Символ e</source>
        <translation>The symbol e</translation>
    </message>
    <message>
        <source>Латинская буква e — обозначение константы Непера.</source>
        <translation>The Latin letter e, the symbol of Napier’s constant.</translation>
    </message>
    <message>
        <source>:/pictures/symbol_e.jpg</source>
        <translation>:/pictures/symbol_e.jpg</translation>
    </message>
    <message>
        <source>Символ φ</source>
        <translation>The symbol φ</translation>
    </message>
    <message>
        <source>Греческая буква φ — обозначение золотого сечения.</source>
        <translation>The Greek letter φ, the symbol of the golden ratio.</translation>
    </message>
    <message>
        <source>:/pictures/symbol_phi.jpg</source>
        <translation>:/pictures/symbol_phi.jpg</translation>
    </message>
    <message>
        <source>&quot;Константа Архимеда&quot; </source>
        <translation>Archimedes’ constant</translation>
    </message>
    <message>
        <source>&quot;Константа Непера&quot;</source>
        <translation>Napier’s constant</translation>
    </message>
    <message>
        <source>&quot;Золотое сечение&quot;</source>
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>Ряд Фибоначчи</source>
        <translation>Fibonacci numbers</translation>
    </message>
    <message>
        <source>Фракталы</source>
        <translation>Fractals</translation>
    </message>
    <message>
        <source>Анализ числового ряда</source>
        <translation>Number series analysis</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Нарисовать фрактал</source>
        <translation>Draw a fractal</translation>
    </message>
    <message>
        <source>Что такое фракталы ? </source>
        <translation>What are fractals?</translation>
    </message>
    <message>
        <source>Простые числа</source>
        <translation>Prime numbers</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Практикум</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>TGoldForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Золотое Сечение</source>
        <translation>Arifmora Interactive Reference Book – Golden Ratio</translation>
    </message>
    <message>
        <source>Золотое Сечение</source>
        <translation>The golden ratio</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definition</translation>
    </message>
    <message>
        <source>Золотое сечение (золотая пропорция, деление в крайнем и среднем отношении) — отношение большей величины</source>
        <translation>The golden ratio (golden section, extreme and mean ratio) is the ratio of a larger quantity to a smaller</translation>
    </message>
    <message>
        <source>к меньшей, равное отношению их суммы к большей.</source>
        <translation>one that equals the ratio of their sum to the larger one.</translation>
    </message>
    <message>
        <source>Приближённое значение этого отношения равно 1,6180339887. Округлённо в процентах золотое сечение делит целое на части 62 % и 38 %.</source>
        <translation>The approximate value of this ratio is 1.6180339887. In rounded percentages, the golden ratio divides a whole into parts of 62% and 38%.</translation>
    </message>
    <message>
        <source>С точки зрения математики отношение большей части к меньшей — квадратичная иррациональность: оно равно (1 + √5) / 2.</source>
        <translation>Mathematically, the ratio of the larger part to the smaller one is a quadratic irrational: it equals (1 + √5) / 2.</translation>
    </message>
    <message>
        <source>construction</source>
        <translation>construction</translation>
    </message>
    <message>
        <source>Построение золотого сечения отрезка AB: в точке B восстанавливают перпендикуляр к AB и откладывают на нём отрезок BC, равный</source>
        <translation>To divide a segment AB in the golden ratio, draw a perpendicular to AB at point B and mark off on it a segment BC equal to</translation>
    </message>
    <message>
        <source>половине AB. Теперь на отрезке AC</source>
        <translation>half of AB. Then, on the segment AC,</translation>
    </message>
    <message>
        <source>откладывают отрезок CD = BC и, наконец, на отрезке AB откладывают отрезок</source>
        <translation>mark off a segment CD = BC and, finally, on the segment AB, mark off a segment</translation>
    </message>
    <message>
        <source>AE = AD.</source>
        <translation>AE = AD.</translation>
    </message>
    <message>
        <source> Тогда</source>
        <translation> Then</translation>
    </message>
    <message>
        <source>Формула золотого сечения</source>
        <translation>Golden ratio formula</translation>
    </message>
    <message>
        <source>Формула: φ = |AB| / |AE| = |AE| / |EB|, то есть длина отрезка AB так относится к длине AE, как длина AE к длине EB.</source>
        <translation>Formula: φ = |AB| / |AE| = |AE| / |EB|, that is, the length of AB is to the length of AE as the length of AE is to the length of EB.</translation>
    </message>
    <message>
        <source>:/pictures/formula.png</source>
        <translation>:/pictures/formula.png</translation>
    </message>
    <message>
        <source>Пятиконечная звезда</source>
        <translation>Five-pointed star</translation>
    </message>
    <message>
        <source>Пятиконечная звезда, четыре отрезка которой выделены красным, зелёным, синим и пурпурным цветами, чтобы показать золотое сечение.</source>
        <translation>A five-pointed star with four of its segments drawn in red, green, blue and magenta to show the golden ratio.</translation>
    </message>
    <message>
        <source>:/pictures/star.png</source>
        <translation>:/pictures/star.png</translation>
    </message>
    <message>
        <source>Золотое сечение в пятиконечной звезде</source>
        <translation>The golden ratio in a five-pointed star</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
<context>
    <name>TPasteLimit</name>
    <message>
        <source>Для такого длинного текста не хватает памяти: он не вставлен.</source>
        <extracomment>Shown when a pasted or dropped text is too long for the memory left.</extracomment>
        <translation>There is not enough memory for such a long text: it was not pasted.</translation>
    </message>
</context>
<context>
    <name>TPiForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Константа Архимеда</source>
        <translation>Arifmora Interactive Reference Book – Archimedes’ Constant</translation>
    </message>
    <message>
        <source>Число ПИ</source>
        <translation>About π</translation>
    </message>
    <message>
        <source>Число π (читается «пи») — математическая постоянная, равная отношению длины любой окружности к длине её диаметра; обозначается греческой буквой π.</source>
        <translation>The number π (read “pi”) is a mathematical constant equal to the ratio of the circumference of any circle to its diameter; it is written with the Greek letter π.</translation>
    </message>
    <message>
        <source>Найти данные окружности по радиусу : </source>
        <translation>Area and length from the radius:</translation>
    </message>
    <message>
        <source>Целое положительное число меньше 1 000 000.</source>
        <translation>A positive whole number less than 1,000,000.</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Только целочисленное и  положительное меньше 1000 000!</source>
        <translation>Positive whole numbers less than 1,000,000 only!</translation>
    </message>
    <message>
        <source>Площадь :</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Длинна</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>history</source>
        <translation>history</translation>
    </message>
    <message>
        <source>Впервые обозначать это число греческой буквой π стал британский математик Уильям Джонс в 1706 году</source>
        <translation>The British mathematician William Jones was the first to denote this number by the Greek letter π, in 1706,</translation>
    </message>
    <message>
        <source>, а общепринятым это обозначение стало в 1737 году благодаря Леонарду Эйлеру.</source>
        <translation>and the notation became generally accepted in 1737 thanks to Leonhard Euler.</translation>
    </message>
    <message>
        <source>Число π на числовой прямой</source>
        <translation>The number π on the number line</translation>
    </message>
    <message>
        <source>Числовая прямая с делениями от 0 до 4: колесо диаметром 1, сделав один оборот, отмечает на ней отрезок от 0 до π.</source>
        <translation>A number line marked from 0 to 4: a wheel of diameter 1, rolled through one full turn, marks off on it the segment from 0 to π.</translation>
    </message>
    <message>
        <source>:/pictures/wheel.gif</source>
        <translation>:/pictures/wheel.gif</translation>
    </message>
    <message>
        <source>Если принять диаметр окружности за единицу, то длина окружности — это число «пи»</source>
        <translation>If the diameter of a circle is taken as one, its circumference is the number pi</translation>
    </message>
    <message>
        <source>Памятник числу π</source>
        <translation>Monument to the number π</translation>
    </message>
    <message>
        <source>Рисунок: бронзовый памятник в форме буквы π на ступенях перед музеем; у входа в музей посетители.</source>
        <translation>Picture: a bronze monument in the shape of the letter π on the steps in front of a museum; visitors at the museum’s entrance.</translation>
    </message>
    <message>
        <source>:/pictures/pi_monument.jpg</source>
        <translation>:/pictures/pi_monument.jpg</translation>
    </message>
    <message>
        <source>Памятник числу «пи» на ступенях перед зданием Музея искусств в Сиэтле</source>
        <translation>A monument to pi on the steps of the Seattle Art Museum</translation>
    </message>
    <message>
        <source>Приблизительное значение числа PI</source>
        <translation>Approximate value of π</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
    <message>
        <source>Введите корректное значение!</source>
        <translation>Enter a valid value!</translation>
    </message>
</context>
<context>
    <name>TPrimesForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Простые числа</source>
        <translation>Arifmora Interactive Reference Book – Prime Numbers</translation>
    </message>
    <message>
        <source>Звёздчатый многогранник</source>
        <translation>Star polyhedron</translation>
    </message>
    <message>
        <source>Серый звёздчатый многогранник, нарисованный сеткой треугольников.</source>
        <translation>A gray star polyhedron drawn as a mesh of triangles.</translation>
    </message>
    <message>
        <source>:/pictures/polyhedron.jpg</source>
        <translation>:/pictures/polyhedron.jpg</translation>
    </message>
    <message>
        <source>Стрелка «Ответ Системы»</source>
        <translation>The “System’s Answer” arrow</translation>
    </message>
    <message>
        <source>Красная стрелка, нарисованная от руки фломастером, указывает влево на список ответов; над ней синими рукописными буквами слова «Ответ Системы».</source>
        <translation>A red arrow, drawn by hand with a felt-tip pen, points left at the list of answers; above it, the words “System’s Answer” in blue handwriting.</translation>
    </message>
    <message>
        <source>:/pictures/answer.jpg</source>
        <translation>:/pictures/answer.jpg</translation>
    </message>
    <message>
        <source>(Введите это число , но не более 50000 , иначе это займет время)</source>
        <translation>(Enter the number, but no more than 50,000, or it will take a while)</translation>
    </message>
    <message>
        <source>(Введите это число от 1 до 1 000 000 ) )</source>
        <translation>(Enter the number from 1 to 1,000,000)</translation>
    </message>
    <message>
        <source>(Введите желаемое количество простых чисел,не более 5000)</source>
        <translation>(Enter how many primes you want, no more than 5,000)</translation>
    </message>
    <message>
        <source>(Вводите значения больше 1 и меньше 50 000 )</source>
        <translation>(Enter values greater than 1 and below 50,000)</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Определить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Разложить</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Простое число — это натуральное число, имеющее ровно два различных натуральных делителя: единицу и само себя.</source>
        <translation>A prime number is a natural number that has exactly two different natural divisors: one and itself.</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Целое число для выбранного пункта.</source>
        <translation>A whole number for the chosen option.</translation>
    </message>
    <message>
        <source>ПОИСК И ОПРЕДЕЛЕНИЕ ПРОСТЫХ ЧИСЕЛ</source>
        <translation>FINDING AND CHECKING PRIME NUMBERS</translation>
    </message>
    <message>
        <source>Является ли число простым</source>
        <translation>Is the number prime?</translation>
    </message>
    <message>
        <source>Искать простые числа от 1 до N числа </source>
        <translation>Find the primes from 1 to N</translation>
    </message>
    <message>
        <source>Ответ системы</source>
        <translation>System’s answer</translation>
    </message>
    <message>
        <source>Выберете нужный вам пункт , после чего введите целочисленное значение которое требует программа</source>
        <translation>Choose the option you need, then enter the whole number the program asks for</translation>
    </message>
    <message>
        <source>Найти определенное количество простых чисел</source>
        <translation>Find a given number of primes</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Разложить число на простые множители</source>
        <translation>Break a number into prime factors</translation>
    </message>
    <message>
        <source>Введите корректное значение!</source>
        <translation>Enter a valid value!</translation>
    </message>
</context>
<context>
    <name>TPrimesTheoryForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Простые числа</source>
        <translation>Arifmora Interactive Reference Book – Prime Numbers</translation>
    </message>
    <message>
        <source>Что же такое простое число ? </source>
        <translation>So what is a prime number?</translation>
    </message>
    <message>
        <source>Простое число — натуральное число, имеющее ровно два различных натуральных делителя: единицу и само себя.</source>
        <translation>A prime number is a natural number that has exactly two different natural divisors: one and itself.</translation>
    </message>
    <message>
        <source>classes</source>
        <translation>classes</translation>
    </message>
    <message>
        <source>Натуральные числа, которые больше единицы и не являются простыми, называются составными. Таким образом, все натуральные</source>
        <translation>Natural numbers greater than one that are not prime are called composite. Thus all natural numbers</translation>
    </message>
    <message>
        <source>числа, большие единицы, разбиваются на два класса: простые и составные.</source>
        <translation>greater than one fall into two classes: prime and composite.</translation>
    </message>
    <message>
        <source>Свойства простых чисел изучает теория чисел, а в теории колец простым числам соответствуют неприводимые элементы.</source>
        <translation>The properties of prime numbers are studied in number theory; in ring theory, primes correspond to irreducible elements.</translation>
    </message>
    <message>
        <source>sequence</source>
        <translation>sequence</translation>
    </message>
    <message>
        <source>Последовательность простых чисел начинается так:</source>
        <translation>The sequence of prime numbers begins like this:</translation>
    </message>
    <message>
        <source>2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, …</source>
        <translation>2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, …</translation>
    </message>
    <message>
        <source>Шагающие простые числа</source>
        <translation>Walking primes</translation>
    </message>
    <message>
        <source>Рисунок: числа 2, 3, 5, 7, 11 и 13 в виде человечков, шагающих друг за другом.</source>
        <translation>Picture: the numbers 2, 3, 5, 7, 11 and 13 as little people walking one after another.</translation>
    </message>
    <message>
        <source>:/pictures/walking_primes.gif</source>
        <translation>:/pictures/walking_primes.gif</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
<context>
    <name>TСompositeNumForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Составные числа</source>
        <translation>Arifmora Interactive Reference Book – Composite Numbers</translation>
    </message>
    <message>
        <source>Составные числа</source>
        <translation>Composites</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definition</translation>
    </message>
    <message>
        <source>Составное число — натуральное число, большее 1 и не являющееся простым. Каждое составное число равно произведению</source>
        <translation>A composite number is a natural number greater than 1 that is not prime. Every composite number is the product</translation>
    </message>
    <message>
        <source>двух натуральных чисел, больших 1.</source>
        <translation>of two natural numbers greater than 1.</translation>
    </message>
    <message>
        <source>theorem</source>
        <translation>theorem</translation>
    </message>
    <message>
        <source>Основная теорема арифметики: каждое составное число раскладывается в произведение простых множителей, причём</source>
        <translation>The fundamental theorem of arithmetic: every composite number can be written as a product of prime factors,</translation>
    </message>
    <message>
        <source>единственным образом, если не учитывать, в каком порядке записаны множители.</source>
        <translation>and in only one way if the order of the factors does not count.</translation>
    </message>
    <message>
        <source>chains</source>
        <translation>chains</translation>
    </message>
    <message>
        <source>Покажем, что существуют сколь угодно длинные цепочки идущих подряд составных чисел. Возьмём, например, число</source>
        <translation>Let us show that there are arbitrarily long runs of consecutive composite numbers. Take, for example, the number</translation>
    </message>
    <message>
        <source>N=1000001! = 1*2*3...*1000001</source>
        <translation>N=1000001! = 1*2*3...*1000001</translation>
    </message>
    <message>
        <source>million</source>
        <translation>million</translation>
    </message>
    <message>
        <source>Тогда миллион последовательных чисел N+2, N+3, N+4  N+1000001 содержит только составные</source>
        <translation>Then the million consecutive numbers N+2, N+3, N+4, …, N+1000001 are all composite</translation>
    </message>
    <message>
        <source>числа: N+2 делится на 2, N+3 делится на 3 и т. д.</source>
        <translation>numbers: N+2 is divisible by 2, N+3 by 3, and so on.</translation>
    </message>
    <message>
        <source>Цифры</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Десять цифр от 0 до 9 чёрным жирным шрифтом на белых карточках, разложенных в два ряда.</source>
        <translation>The ten digits 0 to 9 in bold black type on white cards, laid out in two rows.</translation>
    </message>
    <message>
        <source>:/pictures/digits.jpg</source>
        <translation>:/pictures/digits.jpg</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation>You can find more in number theory textbooks... read more books :)</translation>
    </message>
</context>
</TS>
