<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Сообщения программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не введено</source>
        <extracomment>Said when a field refused what was typed into it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… всего строк: %1</source>
        <extracomment>Ends a list read out by its first ten lines; %1 is the number of lines the list has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Делить на 0 нельзя</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Чёрный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тёмно-красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светло-серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пурпурный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белый</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>PrimesWorkshop</name>
    <message>
        <source>Введите число больше 1 и меньше 1 000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НЕТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите число больше 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesAnalysis</name>
    <message>
        <source>Нет таких чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnaliz</name>
    <message>
        <source>Анализ числового ряда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лупа над цифрами 1010 на листе в клетку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/magnifier.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите ряд целочисленных числел через запятую (Пример : 2,5,100,254)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ системы :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запятые служат разделением чисел , лишняя запятая приведет к сбою программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простые : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составные :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Четные :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нечетные : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вводите числа в диапозоне от  -1 000 000 до 1 000 000 !!! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это ряд Фибоначчи : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отрицательные :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положительные :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма элементов : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее значение :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименьшее :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите числовой ряд или число!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в вводе !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Константа Непера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число Е</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число e — основание натурального логарифма, трансцендентная математическая константа.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Его также называют числом Эйлера или числом Непера и обозначают строчной латинской буквой «e».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число e очень важно в дифференциальном и интегральном исчислении, а также во многих других разделах математики.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В экономике e — предел роста вклада за год при ставке 100 % годовых: как часто ни начисляй проценты, вклад вырастет не больше чем в e раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числом Непера его называют в честь шотландского учёного Джона Непера, который в 1614 году издал труд «Описание удивительной таблицы логарифмов».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портрет Джона Непера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портрет шотландского учёного Джона Непера в манере гравюры: пожилой человек в чёрной шапочке, с длинной бородой, в гофрированном воротнике; под портретом его имя и годы жизни.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/napier.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приблизительное значение числа Е</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFibonachiForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Числа Фибоначчи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игральные кости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пять белых игральных костей.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/dice.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ряд чисел Фибоначчи , это последовательность чисел , кажое из которых равно сумме двух предыдущих </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для работы с программой выберете нужный Вам пункт и введите значение ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Программа выдаст введенное Вами количество чисел из ряда 1,2,3,5,8 ...., не более 40 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Программа выдаст число из ряда 1,2,3,5,8 ... которые стоит на введенной вами позиции, не более 40)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Целое число не больше 40.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти количество чисел из стандартного ряда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти число по позиции в ряду </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в вводе !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFiguredNumberForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фигурные числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фигурные Числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фигурные числа — общее название чисел, которые связаны с геометрическими фигурами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды фигурных чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различают следующие виды фигурных чисел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ) Линейные числа — числа, которые не раскладываются на множители, большие единицы; это единица и простые числа:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, 2, 3, 5, 7, 11, 13, 17, 19, 23, …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Плоские числа — произведения двух множителей, больших единицы, то есть составные числа:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4, 6, 8, 9, 10, 12, 14, 15, …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3) Телесные числа — произведения трёх множителей, больших единицы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8, 12, 16, 18, 20, 24, 27, 28, …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4) Многоугольные числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Многоугольные числа правильных многоугольников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОПРЕДЕЛЕНИЕ : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n-е по порядку m-угольное число P_{n} есть сумма n членов арифметической прогрессии, у которой первый член есть 1, а разность равна m-2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Например, треугольные числа получаются как частичные суммы ряда 1+2+3+4 , а четырёхугольным (квадратным) числам соответствует ряд 1+3+5+7 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm666</name>
    <message>
        <source>Калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Табло калькулятора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом разделе вы увидите какими красивыми бывают числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для начала возьмите последовательность 12,123,1234, ... , 123456789 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и умножте каждое из чисел последовательности на 9 (для удобства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>справа расположен микрокалькулятор) запишите последнюю цифру каждого</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> из получившихся значений в поле чтобы проверить правильность вычислений.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> А теперь перевернём множимые, т.е. умножим на 9 ряд 21, 321, 4321, ..., 987654321</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запишите последнюю цифру каждого  из получившихся значений в поле.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возьмём число 12345679 и будем умножать его по очереди на все однознычные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числа и на 9 (например 12345679 * 1 * 9, 12345679*2*9 и т. д.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запишите в поле одну любую цифру из каждого получившегося значения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И, напоследок, интересная задача.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>К одному купцу, очень богатому, как-то пришёл  человек с очень  странным </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предложением. - Давай, говорит человек купцу,-  составим с тобой договор,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по которому я тебе каждый день в течении месяца буду приносить по 50 000р,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>а ты мне в первый день дашь 1к во сторой день -  2к в третий - 4к и далее каждый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>день будешь давать мне больше прежнего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запишите в первое поле сколько дал купцу странный человек, а во второе поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сколько дал странному человеку дал купец. (значение округлите до целого числа)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ваши расчёты верны!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ на задание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько дал купцу странный человек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько дал странному человеку купец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запятая</source>
        <extracomment>The key of the decimal separator: a comma in Russian, a point in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Равно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квадратный корень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы произвели неправильный подсчёт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFractalForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фракталы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фрактал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разноцветный абстрактный фрактал в синих и оранжевых тонах на белом фоне.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/fractal.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фрактал - геометрическая фигура, обладающая свойствами самоподобия.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для создания собственного фрактала выберете нужный пункт!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Форма фрактала :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Фрактал , состоящий из квадрата с указанными Вами параметрами)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник Серпинского</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Вывод Треугольника Серпинского с указанными Вами кол-вом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> повторений)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая дракона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Вывод Кривой Дракона по указанным Вами координатам и с указанной </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>детализацией)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cправка по вводу данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер фрактала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Степень числа повторений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Детализация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость прорисовки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет границ фрактала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет фрактала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поверхность рисования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вводите только целые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При данном значении программа выполниться некорректно</source>
        <extracomment>A value below 1 typed for the size, the number of repetitions or the detail.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При данном значении вы не увидите фрактала</source>
        <extracomment>A square larger than the drawing surface.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При данном значении программа будет выполняться очень долго</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чистая поверхность: фрактал ещё не нарисован.</source>
        <extracomment>What a screen reader says of the drawing surface before anything is drawn on it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; рисуется.</source>
        <extracomment>Follows the figure and its values (&quot;Dragon curve: …&quot;) while it is being drawn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; готово.</source>
        <extracomment>Follows the figure and its values (&quot;Dragon curve: …&quot;) once it is drawn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квадрат: координата 1 — %1, координата 2 — %2, размер фрактала %3</source>
        <extracomment>What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник Серпинского: степень числа повторений %1</source>
        <extracomment>What a screen reader says of the drawing surface: %1 is the typed number of repetitions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая дракона: координата 1 — %1, координата 2 — %2, детализация %3</source>
        <extracomment>What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the detail.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <extracomment>The save dialog&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фрактал.png</source>
        <extracomment>The name the save dialog proposes for the drawing&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <extracomment>The kind of file the save dialog writes; the part in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason the system gives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFractalHelp</name>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты про которых квадрат будет находиться по центру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата 1 = 320  Координата 2 = 240  Размер = 120 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальная степень числа повторений треугольника 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При вводе числа больше 10 программа будет выполняться очень долго</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендованные вводные данные кривой дракона:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата 1 = 500  Координата 2 = 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вводите переменную больше 15 иначе программа будет выполняться очень долго</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Так же убедительно просим вас вводить целые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFractalTheoryForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Фрактал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fractal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фрактал (от латинского fractus — дроблёный, сломанный, разбитый) — это фигура, обладающая свойством самоподобия: она составлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из нескольких частей, каждая из которых подобна всей фигуре целиком. В математике фракталом называют такое множество точек евклидова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пространства, у которого метрическая размерность (в смысле Минковского или Хаусдорфа) дробная либо отличается от топологической</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размерности (у линии она равна 1, у поверхности — 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Множество Мандельброта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Множество Мандельброта: чёрная фигура на тёмно-синем фоне со светящимися голубыми и белыми краями.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/mandelbrot.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слово «фрактал» используют не только в математике. Фракталом могут назвать и такой объект, который</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обладает хотя бы одним из свойств, перечисленных ниже:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) Он имеет нетривиальную структуру при любом масштабе. Этим он отличается от регулярных фигур, таких как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>окружность, эллипс или график гладкой функции: если сильно увеличить маленький кусочек регулярной фигуры,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>он станет почти неотличим от отрезка прямой. У фрактала же при увеличении структура не упрощается:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сколько его ни увеличивай, видны всё новые подробности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Он самоподобен или приближённо самоподобен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3) Он имеет дробную метрическую размерность или метрическую размерность, большую топологической.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(классический образец фрактала)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фрактальными свойствами обладают многие природные объекты: береговые линии морей, облака, кроны деревьев, снежинки, кровеносные сосуды и альвеолы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лёгких людей и животных. Плоские фракталы очень популярны: они красивы, а построить их с помощью компьютера несложно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGeneralFORM</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок «Арифмора»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название программы «Арифмора» крупными наклонными буквами с мягкой тенью, а под ним приглашение в удивительный мир чисел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/header.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кубики с цифрами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок: четыре белых кубика с цифрами от 1 до 9 на гранях.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/cubes.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серая рукописная подсказка «Нажмите на нужный пункт меню» со стрелкой слева от неё, указывающей на меню; ниже мелкая приписка: например, «Разделы программы» или «Помощь».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/hint.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>73</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А вы знали что число 73 самое лучшее ? Это удивительное число , это 21 простое число , его зеркальное отражение 37 является 12 простым числом , что в свою очередь </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зеркально по отношению к 21 , а 3 и 7 при переумножении дают 21 , также в двоичной системе исчисления 73 выглядит 1001001 что является полиндромом </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Меню программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделы программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Авторы программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соколова Мария, 10 «А» класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кузнецов Илья, 10 «А» класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>г. Заречный, школа № 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Преподаватель :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Елена Викторовна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2014 год</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фигурные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приветствую вас !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данная программа поможет Вам окунуться в замечательный мир чисел и  раскроет их тайны.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтобы пользоваться программой необходимо выбрать нужный пункт в &quot;Главном меню&quot; программы, после чего выбрать </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>раздел , который вам необходим , указания в кажом разделе имеются. Просим Вас внимательно читать всю информацию,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>которую будет выдавать Вам программа . Просим внимательно отнестись к просьбам по поводу ввода данных в формы, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтобы не допустить ошибок.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На каждом из окон (Кроме главного ) есть кнопка &quot;Закрыть окно&quot; - используйте ее для закрытия окна на котором она </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>находится. Выйти из программы возможно лищь нажав кнопку &quot;Выход из программы&quot; на главном окне , вы можете это </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сделать в любое время, даже если у Вас открыты сторонние окна программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Еще раз повторяем , что программа расчитана на грамотный ввод данных, вводите лишь те данные , которые от вас </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>требуется. Если вы ввели неверные данные мы не можем гарантировать правильную ее работу !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа преднозначенна лишь для ознакомления с материалом о числах и математических закономерностях. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В ней может отсутствовать некоторая важная информация , но Вы всегда сможете найти ее в учебниках Математики =) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спасибо за внимание , желаем удачи!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.S. Весь материал предоставлен Wikipedia - Свободной энциклопедией , а так же литературой по теории чисел, читайте !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интересные константы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ π</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Греческая буква π — обозначение константы Архимеда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/symbol_pi.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Латинская буква e — обозначение константы Непера.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/symbol_e.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ φ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Греческая буква φ — обозначение золотого сечения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/symbol_phi.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Константа Архимеда&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Константа Непера&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Золотое сечение&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ряд Фибоначчи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фракталы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ числового ряда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарисовать фрактал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что такое фракталы ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Практикум</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGoldForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Золотое Сечение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Золотое Сечение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Золотое сечение (золотая пропорция, деление в крайнем и среднем отношении) — отношение большей величины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>к меньшей, равное отношению их суммы к большей.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приближённое значение этого отношения равно 1,6180339887. Округлённо в процентах золотое сечение делит целое на части 62 % и 38 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С точки зрения математики отношение большей части к меньшей — квадратичная иррациональность: оно равно (1 + √5) / 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построение золотого сечения отрезка AB: в точке B восстанавливают перпендикуляр к AB и откладывают на нём отрезок BC, равный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>половине AB. Теперь на отрезке AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>откладывают отрезок CD = BC и, наконец, на отрезке AB откладывают отрезок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE = AD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Тогда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула золотого сечения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула: φ = |AB| / |AE| = |AE| / |EB|, то есть длина отрезка AB так относится к длине AE, как длина AE к длине EB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/formula.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пятиконечная звезда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пятиконечная звезда, четыре отрезка которой выделены красным, зелёным, синим и пурпурным цветами, чтобы показать золотое сечение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/star.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Золотое сечение в пятиконечной звезде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPiForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Константа Архимеда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число ПИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число π (читается «пи») — математическая постоянная, равная отношению длины любой окружности к длине её диаметра; обозначается греческой буквой π.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти данные окружности по радиусу : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Целое положительное число меньше 1 000 000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только целочисленное и  положительное меньше 1000 000!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площадь :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длинна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Впервые обозначать это число греческой буквой π стал британский математик Уильям Джонс в 1706 году</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, а общепринятым это обозначение стало в 1737 году благодаря Леонарду Эйлеру.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число π на числовой прямой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числовая прямая с делениями от 0 до 4: колесо диаметром 1, сделав один оборот, отмечает на ней отрезок от 0 до π.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/wheel.gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если принять диаметр окружности за единицу, то длина окружности — это число «пи»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Памятник числу π</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок: бронзовый памятник в форме буквы π на ступенях перед музеем; у входа в музей посетители.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/pi_monument.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Памятник числу «пи» на ступенях перед зданием Музея искусств в Сиэтле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приблизительное значение числа PI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите корректное значение!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrimesForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Простые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звёздчатый многогранник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый звёздчатый многогранник, нарисованный сеткой треугольников.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/polyhedron.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелка «Ответ Системы»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красная стрелка, нарисованная от руки фломастером, указывает влево на список ответов; над ней синими рукописными буквами слова «Ответ Системы».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/answer.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Введите это число , но не более 50000 , иначе это займет время)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Введите это число от 1 до 1 000 000 ) )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Введите желаемое количество простых чисел,не более 5000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Вводите значения больше 1 и меньше 50 000 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разложить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простое число — это натуральное число, имеющее ровно два различных натуральных делителя: единицу и само себя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Целое число для выбранного пункта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПОИСК И ОПРЕДЕЛЕНИЕ ПРОСТЫХ ЧИСЕЛ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Является ли число простым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать простые числа от 1 до N числа </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберете нужный вам пункт , после чего введите целочисленное значение которое требует программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти определенное количество простых чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разложить число на простые множители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите корректное значение!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrimesTheoryForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Простые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что же такое простое число ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простое число — натуральное число, имеющее ровно два различных натуральных делителя: единицу и само себя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Натуральные числа, которые больше единицы и не являются простыми, называются составными. Таким образом, все натуральные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числа, большие единицы, разбиваются на два класса: простые и составные.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства простых чисел изучает теория чисел, а в теории колец простым числам соответствуют неприводимые элементы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последовательность простых чисел начинается так:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шагающие простые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок: числа 2, 3, 5, 7, 11 и 13 в виде человечков, шагающих друг за другом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/walking_primes.gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TСompositeNumForm</name>
    <message>
        <source>Интерактивный справочник &quot;Арифмора&quot; - Составные числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составные числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составное число — натуральное число, большее 1 и не являющееся простым. Каждое составное число равно произведению</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двух натуральных чисел, больших 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theorem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основная теорема арифметики: каждое составное число раскладывается в произведение простых множителей, причём</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>единственным образом, если не учитывать, в каком порядке записаны множители.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Покажем, что существуют сколь угодно длинные цепочки идущих подряд составных чисел. Возьмём, например, число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N=1000001! = 1*2*3...*1000001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тогда миллион последовательных чисел N+2, N+3, N+4  N+1000001 содержит только составные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числа: N+2 делится на 2, N+3 делится на 3 и т. д.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Десять цифр от 0 до 9 чёрным жирным шрифтом на белых карточках, разложенных в два ряда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/digits.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
