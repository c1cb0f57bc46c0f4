<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_AboutDialog.ui" line="+26"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens the mail software to send an email to the author.</source>
        <translation>Otwiera program pocztowy, aby wysłać wiadomość do autora.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Website:</source>
        <translation>Strona internetowa:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shows the web page of the author.</source>
        <translation>Pokazuje stronę internetową autora.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Feedback:</source>
        <translation>Opinie:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens web browser to provide feedback and bug/feature reports</source>
        <translation>Otwiera przeglądarkę, aby przekazać opinię, zgłosić błąd lub zaproponować funkcję</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_AboutDialog.cpp" line="+37"/>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A software for hygrothermal evaluation of building envelope systems</source>
        <translation>Oprogramowanie do oceny cieplno-wilgotnościowej przegród obudowy budynku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Feedback or bug reports...</source>
        <translation>Opinie i zgłoszenia błędów...</translation>
    </message>
</context>
<context>
    <name>AssessmentClimateWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentClimateWidget.cpp" line="+25"/>
        <location line="+17"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>AssessmentConditions</name>
    <message>
        <location filename="../../src/core/T2_AssessmentConditions.cpp" line="+88"/>
        <source>temperature of the condensation period</source>
        <translation>temperatura w okresie kondensacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relative humidity of the condensation period</source>
        <translation>wilgotność względna w okresie kondensacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heat transfer coefficient</source>
        <translation>współczynnik przejmowania ciepła</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>temperature of the evaporation period</source>
        <translation>temperatura w okresie odparowania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relative humidity of the evaporation period</source>
        <translation>wilgotność względna w okresie odparowania</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Custom conditions</source>
        <translation>Warunki własne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Standard DIN 4108-3 from 2001</source>
        <translation>DIN 4108-3 z 2001</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Standard DIN 4108-3 from 2014, 2018 and 2024</source>
        <translation>DIN 4108-3 z 2014, 2018 i 2024</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown condition</source>
        <translation>Nieznane warunki</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Inside temperature of the condensation period: %1 must be %2.</source>
        <translation>Temperatura wewnętrzna okresu kondensacji: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside relative humidity of the condensation period: %1 must be %2.</source>
        <translation>Wilgotność względna wewnątrz w okresie kondensacji: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside temperature of the condensation period: %1 must be %2.</source>
        <translation>Temperatura zewnętrzna okresu kondensacji: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside relative humidity of the condensation period: %1 must be %2.</source>
        <translation>Wilgotność względna na zewnątrz w okresie kondensacji: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside temperature of the evaporation period: %1 must be %2.</source>
        <translation>Temperatura wewnętrzna okresu odparowania: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside relative humidity of the evaporation period: %1 must be %2.</source>
        <translation>Wilgotność względna wewnątrz w okresie odparowania: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside temperature of the evaporation period: %1 must be %2.</source>
        <translation>Temperatura zewnętrzna okresu odparowania: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside relative humidity of the evaporation period: %1 must be %2.</source>
        <translation>Wilgotność względna na zewnątrz w okresie odparowania: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Inside temperature of the condensation period: %1 %3 must not be below the outside temperature, %2 %3.</source>
        <translation>Temperatura wewnętrzna okresu kondensacji: %1 %3 nie może być niższa od temperatury zewnętrznej, %2 %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>infinite (heat transfer coefficient 0)</source>
        <translation>nieskończony (współczynnik przejmowania ciepła 0)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Inside surface resistance: %1 must be %2.</source>
        <translation>Opór przejmowania ciepła po stronie wewnętrznej: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outside surface resistance: %1 must be %2.</source>
        <translation>Opór przejmowania ciepła po stronie zewnętrznej: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A surface resistance of the evaporation period is not finite.</source>
        <translation>Opór przejmowania ciepła okresu odparowania nie jest liczbą skończoną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length of the condensation period: %1 must be %2.</source>
        <translation>Długość okresu kondensacji: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length of the evaporation period: %1 must be %2.</source>
        <translation>Długość okresu odparowania: %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The project file has no inside climate (element &apos;Interior&apos;): the inside values shown are defaults. Set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu nie zawiera klimatu wewnętrznego (element „Interior”): wyświetlane wartości wewnętrzne są domyślne. Ustaw klimat wewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file does not give the inside climate in full (element &apos;Interior&apos;); it lacks: %1. Defaults are shown instead. Set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu nie zawiera pełnego klimatu wewnętrznego (element „Interior”); brakuje: %1. Zamiast tego wyświetlane są wartości domyślne. Ustaw klimat wewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file gives the inside climate %L1 times (element &apos;Interior&apos;); only the last one is shown: check it, then set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu zawiera klimat wewnętrzny %L1 razy (element „Interior”); wyświetlany jest tylko ostatni: sprawdź go, a następnie ustaw klimat wewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project file has no outside climate (element &apos;Exterior&apos;): the outside values shown are defaults. Set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu nie zawiera klimatu zewnętrznego (element „Exterior”): wyświetlane wartości zewnętrzne są domyślne. Ustaw klimat zewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file does not give the outside climate in full (element &apos;Exterior&apos;); it lacks: %1. Defaults are shown instead. Set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu nie zawiera pełnego klimatu zewnętrznego (element „Exterior”); brakuje: %1. Zamiast tego wyświetlane są wartości domyślne. Ustaw klimat zewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file gives the outside climate %L1 times (element &apos;Exterior&apos;); only the last one is shown: check it, then set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Plik projektu zawiera klimat zewnętrzny %L1 razy (element „Exterior”); wyświetlany jest tylko ostatni: sprawdź go, a następnie ustaw klimat zewnętrzny w panelu klimatu, wybierając jego zestaw danych klimatycznych, nawet ten już wybrany.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project file has no period lengths (element &apos;Options&apos;): the lengths shown are defaults. Set them with the assessment standard or as custom conditions.</source>
        <translation>Plik projektu nie zawiera długości okresów (element „Options”): wyświetlane długości są domyślne. Ustaw je, wybierając metodę oceny, lub jako warunki własne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file does not give the period lengths in full (element &apos;Options&apos;); it lacks: %1. Defaults are shown instead. Set them with the assessment standard or as custom conditions.</source>
        <translation>Plik projektu nie zawiera pełnych długości okresów (element „Options”); brakuje: %1. Zamiast tego wyświetlane są wartości domyślne. Ustaw je, wybierając metodę oceny, lub jako warunki własne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file gives the period lengths %L1 times (element &apos;Options&apos;); only the last ones are shown: check them, then set them with the assessment standard or as custom conditions.</source>
        <translation>Plik projektu zawiera długości okresów %L1 razy (element „Options”); wyświetlane są tylko ostatnie: sprawdź je, a następnie ustaw je, wybierając metodę oceny, lub jako warunki własne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The project file holds %L1 climates (element &apos;Climate&apos;); the values read last are shown: check them, then set the inside and outside climate in the climate panel.</source>
        <translation>Plik projektu zawiera klimaty w liczbie %L1 (element „Climate”); wyświetlane są wartości odczytane jako ostatnie: sprawdź je, a następnie ustaw klimat wewnętrzny i zewnętrzny w panelu klimatu.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>length of the condensation period</source>
        <translation>długość okresu kondensacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>length of the evaporation period</source>
        <translation>długość okresu odparowania</translation>
    </message>
</context>
<context>
    <name>AssessmentTypeWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentTypeWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Assessment Type</source>
        <translation>Metoda oceny</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select assessment type</source>
        <translation>Wybierz metodę oceny</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Condensation period in d</source>
        <translation>Okres kondensacji w d</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Evaporation period in d</source>
        <translation>Okres odparowania w d</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentTypeWidget.cpp" line="+90"/>
        <location line="+12"/>
        <source>change of the assessment type</source>
        <translation>zmianę metody oceny</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>change of the condensation period</source>
        <translation>zmianę długości okresu kondensacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the evaporation period</source>
        <translation>zmianę długości okresu odparowania</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The condensation period must be %1.</source>
        <translation>Okres kondensacji musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The evaporation period must be %1.</source>
        <translation>Okres odparowania musi wynosić %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>d</source>
        <translation>d</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <location filename="../../src/core/T2_Calculation.cpp" line="+370"/>
        <source>Invalid mu %1 of material in &lt;a href=&quot;layer-%2&quot;&gt;layer %2&lt;/a&gt;.</source>
        <translation>Nieprawidłowy współczynnik oporu dyfuzyjnego µ %1 materiału w &lt;a href=&quot;layer-%2&quot;&gt;warstwie nr %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid thermal conductivity %1 of material in &lt;a href=&quot;layer-%2&quot;&gt;layer %2&lt;/a&gt;.</source>
        <translation>Nieprawidłowy współczynnik przewodzenia ciepła %1 materiału w &lt;a href=&quot;layer-%2&quot;&gt;warstwie nr %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Error in Glaser-Calculation.</source>
        <translation>Błąd w obliczeniu metodą Glasera.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The project file gives the heat-flow direction more than once (element &apos;HeatFlowDirection&apos;): choose upwards, downwards or horizontal in the toolbar.</source>
        <translation>Plik projektu zawiera kierunek strumienia ciepła więcej niż raz (element „HeatFlowDirection”): wybierz na pasku narzędzi w górę, w dół lub poziomo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file gives no valid heat-flow direction: choose upwards, downwards or horizontal in the toolbar.</source>
        <translation>Plik projektu nie zawiera prawidłowego kierunku strumienia ciepła: wybierz na pasku narzędzi w górę, w dół lub poziomo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+5"/>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>vapour pressure</source>
        <translation>ciśnienie pary wodnej</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>saturation pressure</source>
        <translation>ciśnienie nasycenia</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>diffusion resistance</source>
        <translation>opór dyfuzyjny</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location line="+33"/>
        <source>condensate mass</source>
        <translation>masa kondensatu</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+1"/>
        <location line="+39"/>
        <source>moisture content</source>
        <translation>zawartość wilgoci</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The calculation gave a %1 that is no finite number: the input lies beyond what the method can assess.</source>
        <translation>Obliczenie dało wartość (%1), która nie jest liczbą skończoną: dane wejściowe wykraczają poza zakres, który metoda może ocenić.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The calculation gave a figure that is no finite number: the input lies beyond what the method can assess.</source>
        <translation>Obliczenie dało wartość, która nie jest liczbą skończoną: dane wejściowe wykraczają poza zakres, który metoda może ocenić.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculation gave a figure below zero for the %1: the input lies beyond what the method can assess.</source>
        <translation>Obliczenie dało wartość poniżej zera dla wielkości „%1”: dane wejściowe wykraczają poza zakres, który metoda może ocenić.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>evaporable mass</source>
        <translation>masa odparowania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drying time</source>
        <translation>czas wysychania</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid width %1 of &lt;a href=&quot;layer-%2&quot;&gt;layer %2&lt;/a&gt;.</source>
        <translation>Nieprawidłowa grubość %1 &lt;a href=&quot;layer-%2&quot;&gt;warstwy nr %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Invalid moisture storage values for &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;.</source>
        <translation>Nieprawidłowe wartości sorpcyjne &lt;a href=&quot;layer-%1&quot;&gt;warstwy nr %1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The moisture content at 80 % RH gives a moisture content at 95 % RH above the one at saturation.</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilgotności względnej prowadzi do zawartości wilgoci przy 95%&#xa0;wilgotności względnej, wyższej niż w stanie nasycenia.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The moisture content of &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt; would exceed its saturation moisture content: the construction cannot be assessed with the extended model.</source>
        <translation>Zawartość wilgoci w &lt;a href=&quot;layer-%1&quot;&gt;warstwie nr %1&lt;/a&gt; przekroczyłaby zawartość wilgoci w stanie nasycenia: przegrody nie można ocenić modelem rozszerzonym.</translation>
    </message>
    <message>
        <location line="+333"/>
        <source>The search for condensation planes reached its limit before it found an admissible combination: the extended model cannot assess this construction.</source>
        <translation>Wyszukiwanie płaszczyzn kondensacji osiągnęło swój limit, zanim znalazło dopuszczalną kombinację: model rozszerzony nie może ocenić tej przegrody.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>layer %1</source>
        <translation>warstwą nr %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The extended model cannot find the width of the wet zone in &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;: the vapour flow into it equals what it carries at saturation.</source>
        <translation>Model rozszerzony nie może wyznaczyć szerokości strefy zawilgocenia w &lt;a href=&quot;layer-%1&quot;&gt;warstwie nr %1&lt;/a&gt;: strumień pary wpływający do warstwy jest równy temu, który przenosi ona w stanie nasycenia.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The extended model finds no wet zone in &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;: the condensation zone it assumed does not reach into the layer.</source>
        <translation>Model rozszerzony nie znajduje strefy zawilgocenia w &lt;a href=&quot;layer-%1&quot;&gt;warstwie nr %1&lt;/a&gt;: przyjęta strefa kondensacji nie sięga do tej warstwy.</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>No admissible combination of condensation planes was found: the extended model has no solution.</source>
        <translation>Nie znaleziono dopuszczalnej kombinacji płaszczyzn kondensacji: model rozszerzony nie ma rozwiązania.</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Condensation planes can only be searched in constructions of up to %1 layers.</source>
        <translation>Płaszczyzny kondensacji można wyszukiwać tylko w przegrodach złożonych z najwyżej %1 warstw.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Condensation forms between %1 and %2, which both take up no liquid water: the extended model cannot hold condensate there.</source>
        <translation>Kondensat powstaje między %1 a %2, które nie przyjmują wody w stanie ciekłym: model rozszerzony nie może tam przyjąć kondensatu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No admissible combination of condensation planes for the condensation between %1 and %2: the extended model has no solution.</source>
        <translation>Brak dopuszczalnej kombinacji płaszczyzn kondensacji dla kondensacji między %1 a %2: model rozszerzony nie ma rozwiązania.</translation>
    </message>
</context>
<context>
    <name>ClimateEditWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_ClimateEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Climatic Data</source>
        <translation>Dane klimatyczne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select climate data preset:</source>
        <translation>Wybierz warunki klimatyczne:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Winter:</source>
        <translation>Zima:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summer:</source>
        <translation>Lato:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Temperature in [°C]:</source>
        <translation>Temperatura w [°C]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Relative Humidity in [%]:</source>
        <translation>Wilgotność względna w [%]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Surface transfer resistance in [m²K/W]:</source>
        <translation>Opór przejmowania ciepła w [m²K/W]:</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_ClimateEditWidget.cpp" line="+179"/>
        <source>change of the winter temperature on the %1</source>
        <translation>zmianę temperatury zimowej po %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the summer temperature on the %1</source>
        <translation>zmianę temperatury letniej po %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>change of the winter relative humidity on the %1</source>
        <translation>zmianę wilgotności względnej zimą po %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the summer relative humidity on the %1</source>
        <translation>zmianę wilgotności względnej latem po %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>change of the surface resistance on the %1</source>
        <translation>zmianę oporu przejmowania ciepła po %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>change of the climate preset on the %1</source>
        <translation>zmianę zestawu danych klimatycznych po %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The relative humidity must be %1.</source>
        <translation>Wilgotność względna musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The surface resistance must be %1.</source>
        <translation>Opór przejmowania ciepła musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m%1K/W</source>
        <translation>m%1K/W</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>warm side</source>
        <translation>stronie ciepłej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cold side</source>
        <translation>stronie zimnej</translation>
    </message>
</context>
<context>
    <name>ClimateFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameClimate.cpp" line="+44"/>
        <source>Climate at warm side</source>
        <translation>Klimat po stronie ciepłej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Climate at cold side</source>
        <translation>Klimat po stronie zimnej</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Climate Data</source>
        <translation>Dane klimatyczne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winter Climate</source>
        <translation>Klimat zimowy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Duration of Condensation Period (winter)</source>
        <translation>Czas trwania okresu kondensacji (zima)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration of Evaporation Period (summer)</source>
        <translation>Czas trwania okresu odparowania (lato)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Summer Climate</source>
        <translation>Klimat letni</translation>
    </message>
</context>
<context>
    <name>CondensateAssessment</name>
    <message>
        <location filename="../../src/core/T2_CondensateAssessment.cpp" line="+140"/>
        <source>DIN 4108-3 verdict on the extended model.</source>
        <translation>Ocena wg DIN 4108-3 na podstawie modelu rozszerzonego.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this construction.</source>
        <translation>Ocena wg DIN 4108-3 metodą Glasera: model rozszerzony nie ma rozwiązania dla tej przegrody.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 verdict on the Glaser method.</source>
        <translation>Ocena wg DIN 4108-3 metodą Glasera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DIN 4108-3 verdict: condensate forms on a surface.</source>
        <translation>Brak oceny wg DIN 4108-3: kondensat powstaje na powierzchni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No DIN 4108-3 verdict: the construction cannot be assessed.</source>
        <translation>Brak oceny wg DIN 4108-3: przegrody nie można ocenić.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>extended model</source>
        <translation>model rozszerzony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glaser method</source>
        <translation>metoda Glasera</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>condensate %1</source>
        <translation>kondensat %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (layer %2): %3</source>
        <translation>%1 (warstwa %2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the condensate does not dry out</source>
        <translation>kondensat nie wysycha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drying time %1</source>
        <translation>czas wysychania %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 %2: fulfilled</source>
        <translation>%1 %2: spełnione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2: not fulfilled (%3)</source>
        <translation>%1 %2: niespełnione (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The methods disagree: %1; %2.</source>
        <translation>Metody dają różne wyniki: %1; %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not fulfilled: %1.</source>
        <translation>Niespełnione: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The hygroscopic filling time (%1 d) is longer than the condensation period (%2 d): the extended model finds no condensate.</source>
        <translation>Czas zawilgacania higroskopijnego (%1 d) jest dłuższy niż okres kondensacji (%2 d): model rozszerzony nie wykazuje kondensatu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The construction has no layers.</source>
        <translation>Przegroda nie ma warstw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The input is not valid.</source>
        <translation>Dane wejściowe są nieprawidłowe.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigDialog.cpp" line="+43"/>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Project Info</source>
        <translation>Domyślne informacje o projekcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Print Config</source>
        <translation>Domyślne ustawienia wydruku</translation>
    </message>
</context>
<context>
    <name>ConfigPageGeneral</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageGeneral.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directory for user material database and construction database:</source>
        <translation>Katalog bazy materiałów użytkownika i bazy przegród:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageGeneral.cpp" line="+39"/>
        <source>Use kg/m%1s%2 as unit for Aw</source>
        <translation>Użyj kg/m%1s%2 jako jednostki Aw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use kg/m%1h%2 as unit for Aw</source>
        <translation>Użyj kg/m%1h%2 jako jednostki Aw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Program without project</source>
        <translation>Uruchamiaj program bez projektu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Program with last recent project</source>
        <translation>Uruchamiaj program z ostatnim projektem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Construction layer width in [mm]</source>
        <translation>Grubość warstwy w [mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [cm]</source>
        <translation>Grubość warstwy w [cm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [dm]</source>
        <translation>Grubość warstwy w [dm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [m]</source>
        <translation>Grubość warstwy w [m]</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+4"/>
        <source>Directory not valid.</source>
        <translation>Nieprawidłowy katalog.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>A file with this name exists.</source>
        <translation>Istnieje już plik o tej nazwie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Directory not writable.</source>
        <translation>Brak prawa zapisu w katalogu.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The given text cannot be used as directory.</source>
        <translation>Podanego tekstu nie można użyć jako katalogu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The material database cannot be stored here.</source>
        <translation>Nie można tu zapisać bazy materiałów.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User material directory</source>
        <translation>Katalog materiałów użytkownika</translation>
    </message>
</context>
<context>
    <name>ConfigPageProjectInformation</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageProjectInformation.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings below are transfered into newly created projects. To edit the project information of the current project, use the project information editor available from the edit menu.</source>
        <translation>Poniższe ustawienia są przenoszone do nowo tworzonych projektów. Informacje o bieżącym projekcie można edytować w edytorze informacji o projekcie dostępnym w menu Edycja.</translation>
    </message>
</context>
<context>
    <name>ConfigPrintDefaults</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPrintDefaults.ui" line="+26"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>General Appearance</source>
        <translation>Wygląd ogólny</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Numery stron w stopce</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project information</source>
        <translation>Informacje o projekcie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Logo</source>
        <translation>Logo użytkownika</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Input Data</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Material data</source>
        <translation>Dane materiałowe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Climate data</source>
        <translation>Dane klimatyczne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Surface Resistance</source>
        <translation>Opory przejmowania ciepła</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Diagrams</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature and moisture profiles</source>
        <translation>Rozkład temperatury i wilgotności</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vapour pressure profiles</source>
        <translation>Rozkład ciśnienia pary wodnej</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DIN 4108-3 (Glaser) - Summary</source>
        <translation>DIN 4108-3 (Glaser) – podsumowanie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Resistances and µ values</source>
        <translation>Opory i wartości µ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>DIN 68800-2 Drying Reserve</source>
        <translation>Rezerwa wysychania wg DIN 68800-2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>DIN 4108-3 Criteria</source>
        <translation>Kryteria wg DIN 4108-3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Final Remarks</source>
        <translation>Uwagi końcowe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Final Remarks</source>
        <translation>Drukuj uwagi końcowe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of first order.</source>
        <translation>Nagłówek pierwszego stopnia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H1</source>
        <translation>N1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of second order.</source>
        <translation>Nagłówek drugiego stopnia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H2</source>
        <translation>N2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of third order.</source>
        <translation>Nagłówek trzeciego stopnia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H3</source>
        <translation>N3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Italic font.</source>
        <translation>Kursywa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bold font.</source>
        <translation>Pogrubienie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Underline.</source>
        <translation>Podkreślenie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please enter your final remarksr here!</source>
        <translation>Wpisz tutaj uwagi końcowe!</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPrintDefaults.cpp" line="+78"/>
        <source>Construction kind for test of minimum thermal resistance
according to DIN 4108-2, table 3</source>
        <translation>Rodzaj przegrody do sprawdzenia minimalnego oporu cieplnego
według DIN 4108-2, tabela 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Results - Summary</source>
        <translation>Wyniki %1 – podsumowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Results - Detailed Table</source>
        <translation>Wyniki %1 – tabela szczegółowa</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <location filename="../../src/core/T2_ConstructionList.cpp" line="+156"/>
        <location filename="../../src/gui/editing/T2_ConstructionTableWidget.cpp" line="+41"/>
        <location filename="../../src/gui/editing/T2_HatchedItemDelegate.cpp" line="+10"/>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.cpp" line="+47"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>ConstructionDatabaseTableModel</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseTableModel.cpp" line="+62"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warm side
Layer 1</source>
        <translation>Strona ciepła
Warstwa 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cold side
Layer %1</source>
        <translation>Strona zimna
Warstwa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Layer %1</source>
        <translation>
Warstwa %1</translation>
    </message>
</context>
<context>
    <name>ConstructionDatabaseWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction list</source>
        <translation>Lista przegród</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Add Construction to Database.</source>
        <translation>Dodaj przegrodę do bazy danych.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Construction ...</source>
        <translation>Dodaj przegrodę ...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Remove Construction from Database.</source>
        <translation>Usuń przegrodę z bazy danych.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Construction</source>
        <translation>Usuń przegrodę</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy Construction in order to create a new one.</source>
        <translation>Kopiuj przegrodę, aby utworzyć nową.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+149"/>
        <source>Copy construction</source>
        <translation>Kopiuj przegrodę</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Edit selected Construction.</source>
        <translation>Edytuj wybraną przegrodę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Construction ...</source>
        <translation>Edytuj przegrodę ...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Import external construction database</source>
        <translation>Importuj zewnętrzną bazę przegród</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Selected Construction: </source>
        <translation>Wybrana przegroda: </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.cpp" line="+56"/>
        <location line="+47"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>View and Notes</source>
        <translation>Widok i notatki</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Add construction</source>
        <translation>Dodaj przegrodę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a new construction to the list.</source>
        <translation>Dodaj nową przegrodę do listy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Construction</source>
        <translation>Usuń przegrodę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected construction from list.</source>
        <translation>Usuń wybraną przegrodę z listy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit construction</source>
        <translation>Edytuj przegrodę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit selected constrcution.</source>
        <translation>Edytuj wybraną przegrodę.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy selected construction to a new one.</source>
        <translation>Kopiuj wybraną przegrodę do nowej.</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.cpp" line="+13"/>
        <source>Inside</source>
        <translation>Wewnątrz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outside</source>
        <translation>Na zewnątrz</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Select file with construction database.</source>
        <translation>Wybierz plik z bazą przegród.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction database (*.constr)</source>
        <translation>Baza przegród (*.constr)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Construction read error.</source>
        <translation>Błąd odczytu przegród.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No constructions could be read from file &apos;%1&apos;.
The file is empty, damaged or not a construction database.</source>
        <translation>Nie udało się odczytać żadnych przegród z pliku „%1”.
Plik jest pusty, uszkodzony lub nie jest bazą przegród.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No constructions could be read from file &apos;%1&apos;.</source>
        <translation>Nie można odczytać żadnych przegród z pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>ConstructionLayerFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameConstructionLayer.cpp" line="+32"/>
        <source>kg/m&lt;sup&gt;2&lt;/sup&gt;s&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</source>
        <translation>kg/m&lt;sup&gt;2&lt;/sup&gt;s&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</source>
        <translation>kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Material Properties</source>
        <translation>Właściwości materiałów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>d - layer thickness, </source>
        <translation>d – grubość warstwy, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;lambda; - design value of thermal conductivity, </source>
        <translation>&amp;lambda; – obliczeniowy współczynnik przewodzenia ciepła, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;mu; - vapour diffusion resistance factor, </source>
        <translation>&amp;mu; – współczynnik oporu dyfuzyjnego, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w&lt;sub&gt;80&lt;/sub&gt;/w&lt;sub&gt;sat&lt;/sub&gt; - %1, </source>
        <translation>w&lt;sub&gt;80&lt;/sub&gt;/w&lt;sub&gt;sat&lt;/sub&gt; – %1, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>moisture content at 80&amp;nbsp;% RH or at saturation</source>
        <translation>zawartość wilgoci przy 80%&#xa0;wilgotności względnej lub w stanie nasycenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&lt;sub&gt;w&lt;/sub&gt; - %1, </source>
        <translation>A&lt;sub&gt;w&lt;/sub&gt; – %1, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>water uptake coefficient</source>
        <translation>współczynnik absorpcji wody</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>layers from left to right</source>
        <translation>warstwy od lewej do prawej</translation>
    </message>
</context>
<context>
    <name>ConstructionList</name>
    <message>
        <location filename="../../src/core/T2_ConstructionList.cpp" line="+128"/>
        <source>example construction</source>
        <translation>przegroda przykładowa</translation>
    </message>
</context>
<context>
    <name>ConstructionNameInputDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionNameInputDialog.ui" line="+14"/>
        <source>Construction Name and Notes</source>
        <translation>Nazwa i notatki przegrody</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction Name</source>
        <translation>Nazwa przegrody</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>DINCriteriaResult</name>
    <message>
        <location filename="../../src/core/T2_DINCriteriaResult.cpp" line="+91"/>
        <source>kg/m%1h%2</source>
        <translation>kg/m%1h%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current calculation does not use the same water uptake limit for non-capillary materials </source>
        <translation>Bieżące obliczenie nie stosuje jako granicy dla materiałów kapilarnie nieaktywnych tej samej wartości współczynnika absorpcji wody </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as the standard DIN 4108-3 from 2014, 2018 or 2024.&lt;br/&gt;</source>
        <translation>co norma DIN 4108-3 z 2014, 2018 lub 2024.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used value: %1 %2.&lt;br/&gt;</source>
        <translation>Zastosowana wartość: %1 %2.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This limit is applied with the extended moisture-storage model, which is not a transient simulation after DIN EN 15026, the standard&apos;s alternative to the Glaser method.</source>
        <translation>Ta granica jest stosowana w rozszerzonym modelu akumulacji wilgoci, który nie jest symulacją nieustaloną według PN-EN 15026, przewidzianą w normie jako alternatywa dla metody Glasera.</translation>
    </message>
</context>
<context>
    <name>DINCriteriaSettings</name>
    <message>
        <location filename="../../src/gui/widgets/T2_DINCriteriaSettings.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>DIN 4108-3 2001</source>
        <translation>DIN 4108-3 2001</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DIN 4108-3 2014</source>
        <translation>DIN 4108-3 2014</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Settings for validity check according to DIN 4108-3</source>
        <translation>Ustawienia kryteriów oceny według DIN 4108-3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DIN 4108-3 2018 and 2024</source>
        <translation>DIN 4108-3 2018 i 2024</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User defined</source>
        <translation>Zdefiniowane przez użytkownika</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aw value for non capillar material</source>
        <translation>Wartość Aw dla materiałów kapilarnie nieaktywnych</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Aw value for capillar active material</source>
        <translation>Wartość Aw dla materiałów kapilarnie aktywnych</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check one or both sides of a condensation plane</source>
        <translation>Sprawdzaj jedną lub obie strony płaszczyzny kondensacji</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>One side check</source>
        <translation>Sprawdzenie jednostronne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two side check</source>
        <translation>Sprawdzenie dwustronne</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_DINCriteriaSettings.cpp" line="+130"/>
        <source>The Aw value cannot be &lt; 0.</source>
        <translation>Wartość Aw nie może być &lt; 0.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <location filename="../../src/core/T2_DatabaseFile.cpp" line="+69"/>
        <source>Found when the program read the file: %1</source>
        <translation>Stwierdzono podczas wczytywania pliku przez program: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found when your changes were to be saved: %1</source>
        <translation>Stwierdzono przy próbie zapisania Twoich zmian: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It is a symbolic link to &apos;%1&apos;, which does not exist.</source>
        <translation>Jest to dowiązanie symboliczne do „%1”; cel nie istnieje.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It was left by a copy of the program that no longer runs, and the program cannot remove it.</source>
        <translation>Pozostawiła go kopia programu, która już nie działa, a program nie może go usunąć.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lock file &apos;%1&apos; cannot be used. %2 Remove it when no other copy of the program is running.</source>
        <translation>Nie można użyć pliku blokady „%1”. %2 Usuń go, gdy nie działa żadna inna kopia programu.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The database file &apos;%1&apos; was not read. %2 It will not be overwritten.</source>
        <translation>Plik bazy danych „%1” nie został wczytany. %2 Nie zostanie nadpisany.</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. It could not be copied aside and will not be overwritten.</source>
        <translation>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpis. Nie można było zachować jego kopii, dlatego nie zostanie nadpisany.</numerusform>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpisy. Nie można było zachować jego kopii, dlatego nie zostanie nadpisany.</numerusform>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpisów. Nie można było zachować jego kopii, dlatego nie zostanie nadpisany.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is damaged or was written by a newer version of the program, and it could not be copied aside.</source>
        <translation>Jest uszkodzony lub został zapisany przez nowszą wersję programu, a nie można było zachować jego kopii.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. The original file was kept as &apos;%2&apos;.</source>
        <translation>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpis. Oryginalny plik zachowano jako „%2”.</numerusform>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpisy. Oryginalny plik zachowano jako „%2”.</numerusform>
            <numerusform>Plik bazy danych „%1” jest uszkodzony lub został zapisany przez nowszą wersję programu; wczytano %Ln wpisów. Oryginalny plik zachowano jako „%2”.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Another running copy of the program was saving the file and did not finish within %L1 seconds.</source>
        <translation>Inna uruchomiona kopia programu zapisywała plik i nie skończyła w ciągu %L1 sekund.</translation>
    </message>
</context>
<context>
    <name>DatabaseMerge</name>
    <message>
        <location filename="../../src/core/T2_DatabaseMerge.cpp" line="+208"/>
        <source>Another running copy of the program has saved the database file &apos;%1&apos; since it was read. Both copies changed or removed these entries; every changed version was kept, so an entry may now be listed twice:
%2</source>
        <translation>Inna uruchomiona kopia programu zapisała plik bazy danych „%1” po jego wczytaniu. Obie kopie zmieniły lub usunęły te wpisy; zachowano każdą zmienioną wersję, dlatego wpis może być teraz wymieniony dwukrotnie:
%2</translation>
    </message>
</context>
<context>
    <name>DiagramView</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramView.cpp" line="+181"/>
        <source>Save SVG</source>
        <translation>Zapisz SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG files (*.svg)</source>
        <translation>Pliki SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be written to &apos;%1&apos;.</source>
        <translation>Nie można zapisać rysunku w „%1”.</translation>
    </message>
</context>
<context>
    <name>DisclaimerFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameDiagram.cpp" line="+22"/>
        <source>No moisture profile: the extended model has no solution for this construction.</source>
        <translation>Brak profilu wilgotności: model rozszerzony nie ma rozwiązania dla tej przegrody.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No moisture profile: the extended model computed none for this construction.</source>
        <translation>Brak profilu wilgotności: model rozszerzony nie obliczył go dla tej przegrody.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature and Vapour Pressure Profile</source>
        <translation>Rozkład temperatury i ciśnienia pary wodnej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature and Moisture Profile</source>
        <translation>Rozkład temperatury i wilgotności</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No diagram: the construction was not calculated.</source>
        <translation>Brak wykresu: przegroda nie została obliczona.</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Condensate (overhygroscopic moisture content) dark blue.</source>
        <translation>Kondensat (wilgotność ponadhigroskopijna) na ciemnoniebiesko.</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameHeader.cpp" line="+40"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameResistance.cpp" line="+45"/>
        <source>Layer / Material</source>
        <translation>Warstwa / materiał</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sum of resistances (moisture dependent)</source>
        <translation>Suma oporów (zależnych od wilgotności)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Total thermal resistance (moisture dependent):</source>
        <translation>Całkowity opór cieplny (zależny od wilgotności):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thermal transmittance (U-value, moisture dependent):</source>
        <translation>Współczynnik przenikania ciepła (zależny od wilgotności):</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Thermal, Vapour Diffusion and Liquid Transport Resistances</source>
        <translation>Opory cieplne, opory dyfuzji pary wodnej i opory transportu cieczy</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../src/core/T2_Document.cpp" line="+87"/>
        <location line="+1"/>
        <source>Error reading parameter &apos;RO_Left&apos;!</source>
        <translation>Błąd odczytu parametru „RO_Left”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Error reading parameter &apos;RO_Right&apos;!</source>
        <translation>Błąd odczytu parametru „RO_Right”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;wintertime&apos;!</source>
        <translation>Błąd odczytu parametru „wintertime”!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading parameter &apos;summertime&apos;!</source>
        <translation>Błąd odczytu parametru „summertime”!</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>File is not a Vexalon 2 Pro project file.</source>
        <translation>Plik nie jest plikiem projektu Vexalon 2 Pro.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The project was saved by a newer version of the program (file version %1); this version cannot read it.</source>
        <translation>Projekt został zapisany nowszą wersją programu (wersja pliku %1); ta wersja nie może go odczytać.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keyword &apos;FileVersion&apos; missing!</source>
        <translation>Brak słowa kluczowego „FileVersion”!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading project file &apos;%1&apos;
</source>
        <translation>Błąd odczytu pliku projektu „%1”
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Error reading project file.
</source>
        <translation>Błąd odczytu pliku projektu.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Block start &apos;{&apos; missing!</source>
        <translation>Brak początku bloku „{”!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block start &apos;{&apos; missing for climatelist!</source>
        <translation>Brak początku bloku „{” listy klimatów!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Block start &apos;{&apos; missing for wall data!</source>
        <translation>Brak początku bloku „{” danych przegrody!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Block start &apos;{&apos; missing for remarks!</source>
        <translation>Brak początku bloku „{” uwag!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid keyword &apos;%1&apos; in project file!</source>
        <translation>Nieprawidłowe słowo kluczowe „%1” w pliku projektu!</translation>
    </message>
</context>
<context>
    <name>DryingReserveSettings</name>
    <message>
        <location filename="../../src/gui/widgets/T2_DryingReserveSettings.ui" line="+12"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drying potential according to DIN 68800-2</source>
        <translation>Rezerwa wysychania według DIN 68800-2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No drying reserve</source>
        <translation>Bez rezerwy wysychania</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drying reserve for ceilings and walls</source>
        <translation>Rezerwa wysychania dla stropów i ścian</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drying reserve for roofs</source>
        <translation>Rezerwa wysychania dla dachów</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Custom drying reserve</source>
        <translation>Własna rezerwa wysychania</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In case of no condensation a drying reserve cannot be applied.</source>
        <translation>Gdy nie występuje kondensacja, nie można przyjąć rezerwy wysychania.</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_DryingReserveSettings.cpp" line="+92"/>
        <source>The drying reserve cannot be &lt; 0.</source>
        <translation>Rezerwa wysychania nie może być &lt; 0.</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../../src/core/T2_FileAccess.cpp" line="+24"/>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have no permission to read the file.</source>
        <translation>Nie masz uprawnień do odczytu tego pliku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file name is a symbolic link that leads back to itself.</source>
        <translation>Nazwa pliku jest dowiązaniem symbolicznym, które prowadzi z powrotem do siebie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file name is too long for the file system.</source>
        <translation>Nazwa pliku jest za długa dla systemu plików.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be opened (system error %1).</source>
        <translation>Nie można otworzyć pliku (błąd systemu %1).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>It is a folder, a pipe or a device, not a regular file.</source>
        <translation>Jest to folder, potok lub urządzenie, a nie zwykły plik.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %L1 MB, more than the program reads.</source>
        <translation>Plik jest większy niż %L1 MB, więcej, niż program odczytuje.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file would be %L1 MB, larger than the %L2 MB that the program can read again, so nothing was written. Shorten long texts or remove entries.</source>
        <translation>Plik miałby %L1 MB, więcej niż %L2 MB, które program może ponownie odczytać, dlatego nic nie zapisano. Skróć długie teksty lub usuń wpisy.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The file name is a symbolic link to &apos;%1&apos;, whose folder does not exist.</source>
        <translation>Nazwa pliku jest dowiązaniem symbolicznym do „%1”; folder docelowy nie istnieje.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is write-protected: you have no permission to change it.</source>
        <translation>Plik jest chroniony przed zapisem: nie masz uprawnień do jego zmiany.</translation>
    </message>
</context>
<context>
    <name>FooterFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameFooter.cpp" line="+47"/>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>GlaserFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameGlaser.cpp" line="+28"/>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interior climate (left)</source>
        <translation>Klimat wewnętrzny (lewa strona)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outdoor climate (right)</source>
        <translation>Klimat zewnętrzny (prawa strona)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results according to DIN 4108-3 (Glaser method)</source>
        <translation>Wyniki według DIN 4108-3 (metoda Glasera)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Condensation Period (Winter)</source>
        <translation>Okres kondensacji (zima)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Condensation mass (according to Glaser)</source>
        <translation>Masa kondensatu (według Glasera)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Evaporation Period (Summer)</source>
        <translation>Okres odparowania (lato)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Potential drying mass</source>
        <translation>Możliwa masa odparowania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration of drying (according to Glaser)</source>
        <translation>Czas wysychania (według Glasera)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no drying</source>
        <translation>brak wysychania</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 by the Glaser method</source>
        <translation>DIN 4108-3 metodą Glasera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fulfilled</source>
        <translation>spełnione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not fulfilled</source>
        <translation>niespełnione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation zone</source>
        <translation>Strefa kondensacji</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <location filename="../../src/core/T2_Globals.cpp" line="+83"/>
        <source>No program to show PDF files is installed. Install a PDF viewer, or open the manual yourself:
%1</source>
        <translation>Nie zainstalowano programu do wyświetlania plików PDF. Zainstaluj przeglądarkę PDF lub otwórz podręcznik samodzielnie:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help file error</source>
        <translation>Błąd pliku pomocy</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The help file cannot be found on location:
%1</source>
        <translation>Nie znaleziono pliku pomocy w lokalizacji:
%1</translation>
    </message>
</context>
<context>
    <name>HTMLTextFormatWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_HTMLTextFormatWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H1</source>
        <translation>N1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>H2</source>
        <translation>N2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H3</source>
        <translation>N3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H4</source>
        <translation>N4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>S</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>InputData</name>
    <message>
        <location filename="../../src/core/T2_InputData.cpp" line="+29"/>
        <source>The construction has more than %L1 layers, more than any construction has: the file is damaged.</source>
        <translation>Przegroda ma więcej niż %L1 warstw, więcej niż ma jakakolwiek przegroda: plik jest uszkodzony.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Layers %1 and %2 have the same index %3 in the project file, so their order is uncertain: check it, then move or change a layer to confirm it.</source>
        <translation>Warstwy %1 i %2 mają w pliku projektu ten sam indeks %3, więc ich kolejność jest niepewna: sprawdź ją, a następnie przesuń lub zmień warstwę, aby ją potwierdzić.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layers %1 to %2 have the same index %3 in the project file, so their order is uncertain: check it, then move or change a layer to confirm it.</source>
        <translation>Warstwy od %1 do %2 mają w pliku projektu ten sam indeks %3, więc ich kolejność jest niepewna: sprawdź ją, a następnie przesuń lub zmień warstwę, aby ją potwierdzić.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Illegal keyword &apos;%1&apos;</source>
        <translation>Niedozwolone słowo kluczowe „%1”</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error reading parameter &apos;Temperatur&apos;!</source>
        <translation>Błąd odczytu parametru „Temperatur”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;RelHum&apos;!</source>
        <translation>Błąd odczytu parametru „RelHum”!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Layer %1 has the negative index %2 in the project file, so its place is uncertain: check the order of the layers, then move or change a layer to confirm it.</source>
        <translation>Warstwa %1 ma w pliku projektu ujemny indeks %2, więc jej położenie jest niepewne: sprawdź kolejność warstw, a następnie przesuń lub zmień warstwę, aby ją potwierdzić.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer %1 has no material in the project file (element &apos;Material&apos;) but the unknown element &apos;%2&apos;: check its material, then change the layer to confirm it.</source>
        <translation>Warstwa %1 nie ma w pliku projektu materiału (element „Material”), lecz nieznany element „%2”: sprawdź jej materiał, a następnie zmień warstwę, aby go potwierdzić.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layer %1 has %2 materials in the project file (element &apos;Material&apos;); only the last one is shown: check it, then change the layer to confirm it.</source>
        <translation>Warstwa %1 ma w pliku projektu materiały w liczbie %2 (element „Material”); wyświetlany jest tylko ostatni: sprawdź go, a następnie zmień warstwę, aby go potwierdzić.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Layer %1 &apos;%2&apos;: </source>
        <translation>Warstwa %1 &apos;%2&apos;: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the width %1 m must be %2.</source>
        <translation>grubość %1 m musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the material needs a name.</source>
        <translation>materiał musi mieć nazwę.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>the thermal conductivity %1 W/mK must be %2.</source>
        <translation>współczynnik przewodzenia ciepła %1 W/mK musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the vapour diffusion resistance factor %1 must be %2.</source>
        <translation>współczynnik oporu dyfuzyjnego %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the water absorption coefficient %1 kg/m²s½ must be %2.</source>
        <translation>współczynnik absorpcji wody %1 kg/m²s½ musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the moisture content at 80 % RH %1 must be %2.</source>
        <translation>zawartość wilgoci przy 80%&#xa0;wilgotności względnej %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the moisture content at saturation %1 must be %2.</source>
        <translation>zawartość wilgoci w stanie nasycenia %1 musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the moisture content at 80 % RH %1 must be below the one at saturation, %2.</source>
        <translation>zawartość wilgoci przy 80%&#xa0;wilgotności względnej %1 musi być mniejsza od zawartości w stanie nasycenia, %2.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>the density %1 kg/m³ must be %2.</source>
        <translation>gęstość %1 kg/m³ musi wynosić %2.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the material has no category.</source>
        <translation>materiał nie ma przypisanej kategorii.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The project file holds %L1 constructions; only the last one is shown: check its layers, then move or change a layer to confirm them.</source>
        <translation>Plik projektu zawiera przegrody w liczbie %L1; wyświetlana jest tylko ostatnia: sprawdź jej warstwy, a następnie przesuń lub zmień warstwę, aby je potwierdzić.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The construction in the project file holds the unknown element &apos;%1&apos; where a layer is expected, so a layer may be missing: check the layers, then move or change a layer to confirm them.</source>
        <translation>Przegroda w pliku projektu zawiera nieznany element „%1” w miejscu warstwy, więc może brakować warstwy: sprawdź warstwy, a następnie przesuń lub zmień warstwę, aby je potwierdzić.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The layer indices in the project file contradict the order of the layers in the file; the layers are shown by their indices, which is uncertain: check the order, then move or change a layer to confirm it.</source>
        <translation>Indeksy warstw w pliku projektu są sprzeczne z kolejnością warstw w pliku; warstwy są wyświetlane według indeksów, co jest niepewne: sprawdź kolejność, a następnie przesuń lub zmień warstwę, aby ją potwierdzić.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>More than four climate conditions!</source>
        <translation>Więcej niż cztery warunki klimatyczne!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid keyword &apos;%1&apos;</source>
        <translation>Nieprawidłowe słowo kluczowe „%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error reading climate condition!</source>
        <translation>Błąd odczytu warunku klimatycznego!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four climate conditions are required!</source>
        <translation>Wymagane są cztery warunki klimatyczne!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Block start &apos;{&apos; missing!</source>
        <translation>Brak początku bloku „{”!</translation>
    </message>
</context>
<context>
    <name>KeywordLine</name>
    <message>
        <location filename="../../src/core/T2_KeywordLines.cpp" line="+31"/>
        <source>Line %1 is longer than %L2 characters: the file is damaged or of another kind.</source>
        <translation>Wiersz %1 jest dłuższy niż %L2 znaków: plik jest uszkodzony lub innego rodzaju.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The file ends inside the block &apos;%1&apos; that begins in line %2: it is cut short or damaged.</source>
        <translation>Plik kończy się wewnątrz bloku „%1” rozpoczynającego się w wierszu %2: jest obcięty lub uszkodzony.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>There is not enough memory to read the file.</source>
        <translation>Brakuje pamięci do wczytania pliku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be read: it is damaged.</source>
        <translation>Nie można odczytać pliku: jest uszkodzony.</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionGraphicsSceneBase</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionGraphicsSceneBase.cpp" line="+421"/>
        <source>Layer widths in [%1]</source>
        <translation>Grubości warstw w [%1]</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionView</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionView.cpp" line="+268"/>
        <source>Construction Sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionViewWidget</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Assign material</source>
        <translation>Przypisz materiał</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assign material to the selected layer</source>
        <translation>Przypisz materiał do wybranej warstwy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer left</source>
        <translation>Wstaw warstwę z lewej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer left from selected one</source>
        <translation>Wstaw nową warstwę na lewo od wybranej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer right</source>
        <translation>Wstaw warstwę z prawej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer right from selected one</source>
        <translation>Wstaw nową warstwę na prawo od wybranej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove layer</source>
        <translation>Usuń warstwę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove selected layer</source>
        <translation>Usuń wybraną warstwę</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer left</source>
        <translation>Przesuń warstwę w lewo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to left</source>
        <translation>Przesuń wybraną warstwę w lewo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer right</source>
        <translation>Przesuń warstwę w prawo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to right</source>
        <translation>Przesuń wybraną warstwę w prawo</translation>
    </message>
</context>
<context>
    <name>Loom::MaterialDatabaseSelectionWidget</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category Filter</source>
        <translation>Filtr kategorii</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material Name Filter</source>
        <translation>Filtr nazwy materiału</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Producer Filter</source>
        <translation>Filtr producenta</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data source filter</source>
        <translation>Filtr źródła danych</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment filter</source>
        <translation>Filtr komentarza</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected Material:</source>
        <translation>Wybrany materiał:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.cpp" line="+346"/>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remarks</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.cpp" line="-232"/>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
</context>
<context>
    <name>Loom::MaterialTableModel</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_MaterialTableModel.cpp" line="+50"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Product name</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data source</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [kg/m%2]</source>
        <translation>%1 [kg/m%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cp [J/kgK]</source>
        <translation>cp [J/kgK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [W/mK]</source>
        <translation>%1 [W/mK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [-]</source>
        <translation>%1 [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W80 [kg/m%1]</source>
        <translation>W80 [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WSat [kg/m%1]</source>
        <translation>WSat [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aw
[kg/m%1s%2]</source>
        <translation>Aw
[kg/m%1s%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sd [m]</source>
        <translation>sd [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kair [s/m]</source>
        <translation>Kair [s/m]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/gui/editing/T2_MainWindow.cpp" line="+73"/>
        <source>Jpg image (*.jpg)</source>
        <translation>Obraz JPG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Svg file (*.svg)</source>
        <translation>Plik SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Png file (*.png)</source>
        <translation>Plik PNG (*.png)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Export file</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Show/hide main toolbar</source>
        <translation>Pokaż/ukryj główny pasek narzędzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows/hides the main toolbar</source>
        <translation>Pokazuje lub ukrywa główny pasek narzędzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show/hide diagram toolbar</source>
        <translation>Pokaż/ukryj pasek narzędzi wykresu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows/hides the diagram toolbar</source>
        <translation>Pokazuje lub ukrywa pasek narzędzi wykresu</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Visit %1...</source>
        <translation>Odwiedź %1...</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Construction not added</source>
        <translation>Nie dodano przegrody</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The construction database already holds a construction equal to this one: &apos;%1&apos;, with the layers %2.

Constructions with the same name, notes and materials count as equal whatever their layer widths, so this one was not added. To store it as well, give it another name.</source>
        <translation>Baza przegród zawiera już przegrodę równą tej: „%1”, o warstwach %2.

Przegrody o tej samej nazwie, tych samych notatkach i materiałach uznaje się za równe niezależnie od grubości warstw, dlatego ta nie została dodana. Aby ją również zapisać, nadaj jej inną nazwę.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>&lt;p&gt;&lt;b&gt;No project is open.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Create a new project with &lt;i&gt;%1&lt;/i&gt; or open a saved one with &lt;i&gt;%2&lt;/i&gt;, both in the menu &lt;i&gt;%3&lt;/i&gt; and on the tool bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Żaden projekt nie jest otwarty.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Utwórz nowy projekt poleceniem &lt;i&gt;%1&lt;/i&gt; lub otwórz zapisany poleceniem &lt;i&gt;%2&lt;/i&gt; – oba polecenia są w menu &lt;i&gt;%3&lt;/i&gt; i na pasku narzędzi.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Opens a webbrowser and loads the webpage %1.</source>
        <translation>Otwiera przeglądarkę i wczytuje stronę %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo %1</source>
        <translation>Cofnij %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Ponów %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>A software for hygrothermal evaluation of building envelope systems</source>
        <translation>Oprogramowanie do oceny cieplno-wilgotnościowej przegród obudowy budynku</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>unnamed.%1</source>
        <translation>bez_nazwy.%1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Save project before closing</source>
        <translation>Zapisz projekt przed zamknięciem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to save the project before closing it?</source>
        <translation>Czy zapisać projekt przed zamknięciem?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Error loading project file</source>
        <translation>Błąd wczytywania pliku projektu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file &apos;%1&apos; could not be read.</source>
        <translation>Nie można odczytać pliku projektu „%1”.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Values outside the limits</source>
        <translation>Wartości poza granicami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project was opened, but it cannot be calculated until these values are corrected.</source>
        <translation>Projekt został otwarty, ale nie może zostać obliczony, dopóki te wartości nie zostaną poprawione.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>These values cannot be changed in the layer panel. Choose the layer&apos;s material again with &apos;%1&apos;, or correct it in &apos;%2&apos; and then choose it:</source>
        <translation>Tych wartości nie można zmienić w panelu warstwy. Wybierz ponownie materiał warstwy poleceniem „%1” lub popraw go w „%2”, a następnie wybierz go:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These values have no field. Choosing a DIN 4108-3 standard as the assessment type in the climate panel sets them:</source>
        <translation>Te wartości nie mają pola. Wybór normy DIN 4108-3 jako metody oceny w panelu klimatu ustawia je na nowo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correct these in the layer and climate panels:</source>
        <translation>Popraw je w panelach warstw i klimatu:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 Projects (*.%2)</source>
        <translation>Projekty %1 (*.%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>;;First-edition projects (*.%1);;All files (*.*)</source>
        <translation>;;Projekty pierwszego wydania (*.%1);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select %1 project file</source>
        <translation>Wybierz plik projektu %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error #4: File not found</source>
        <translation>Błąd nr 4: nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be found or does not exist.</source>
        <translation>Nie można znaleźć pliku „%1” lub plik nie istnieje.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Error #5: File not found</source>
        <translation>Błąd nr 5: nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be found or does not exist.
%2</source>
        <translation>Nie można znaleźć pliku „%1” lub plik nie istnieje.
%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove this file from list?</source>
        <translation>Usunąć ten plik z listy?</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error #3: Saving failed</source>
        <translation>Błąd nr 3: zapis nie powiódł się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be saved as &apos;%1&apos;.</source>
        <translation>Nie można zapisać projektu jako „%1”.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Specify %1 project file</source>
        <translation>Podaj plik projektu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2 project (*.%1)</source>
        <translation>Projekt %2 (*.%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The project was opened from &apos;%1&apos; and is saved as &apos;%2&apos;.
&apos;%2&apos; already exists. Do you want to replace it?</source>
        <translation>Projekt otwarto z „%1” i zostanie zapisany jako „%2”.
„%2” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>change of the material of layer %L1</source>
        <translation>zmianę materiału warstwy %L1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Too many layers</source>
        <translation>Zbyt wiele warstw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A construction can have at most %L1 layers.</source>
        <translation>Przegroda może mieć najwyżej %L1 warstw.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>insertion of a construction left of layer %L1</source>
        <translation>wstawienie konstrukcji z lewej strony warstwy %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>insertion of a construction right of layer %L1</source>
        <translation>wstawienie konstrukcji z prawej strony warstwy %L1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>insertion of a layer left of layer %L1</source>
        <translation>wstawienie warstwy z lewej strony warstwy %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>insertion of a layer right of layer %L1</source>
        <translation>wstawienie warstwy z prawej strony warstwy %L1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>removal of layer %L1</source>
        <translation>usunięcie warstwy %L1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>move of layer %L1 to the left</source>
        <translation>przesunięcie warstwy %L1 w lewo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>move of layer %L1 to the right</source>
        <translation>przesunięcie warstwy %L1 w prawo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>change to heat flow upwards</source>
        <translation>zmianę na przepływ ciepła w górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change to heat flow downwards</source>
        <translation>zmianę na przepływ ciepła w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change to horizontal heat flow</source>
        <translation>zmianę na poziomy przepływ ciepła</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; could not be written.</source>
        <translation>Nie można zapisać pliku „%1”.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please restart the software to activate the new language!</source>
        <translation>Uruchom program ponownie, aby włączyć nowy język!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language changed</source>
        <translation>Zmieniono język</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Could not launch external program</source>
        <translation>Nie można uruchomić programu zewnętrznego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t start the &lt;b&gt;qtconfig&lt;/b&gt; application. Make sure it is in your application search path!</source>
        <translation>Nie można uruchomić programu &lt;b&gt;qtconfig&lt;/b&gt;. Upewnij się, że znajduje się w ścieżce wyszukiwania!</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_MainWindow.ui" line="+7"/>
        <source>Vexalon 2 Pro</source>
        <translation>Vexalon 2 Pro</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Language</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Main toolbar</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Diagram toolbar</source>
        <translation>Pasek narzędzi wykresu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New project...</source>
        <translation>Nowy projekt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creates a new project.</source>
        <translation>Tworzy nowy projekt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project...</source>
        <translation>Otwórz projekt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a project.</source>
        <translation>Otwiera projekt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/gui/editing/T2_MainWindow.cpp" line="-382"/>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the current project.</source>
        <translation>Zapisuje bieżący projekt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project as...</source>
        <translation>Zapisz projekt jako...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the current project under a new name.</source>
        <translation>Zapisuje bieżący projekt pod nową nazwą.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the program.</source>
        <translation>Zamyka program.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prints the report.</source>
        <translation>Drukuje raport.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help...</source>
        <translation>Pomoc...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the program help.</source>
        <translation>Otwiera pomoc programu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/gui/editing/T2_MainWindow.cpp" line="-583"/>
        <source>About %1 ...</source>
        <translation>O programie %1 ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the About dialog.</source>
        <translation>Otwiera okno „O programie”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Qt...</source>
        <translation>O Qt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Qt About dialog.</source>
        <translation>Otwiera okno „O Qt”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visit web page...</source>
        <translation>Odwiedź stronę internetową...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preferences...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the configuration dialog.</source>
        <translation>Otwiera okno ustawień.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent projects</source>
        <translation>Ostatnie projekty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows list of recently used projects.</source>
        <translation>Pokazuje listę ostatnio używanych projektów.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show moisture content profile</source>
        <translation>Pokaż rozkład zawartości wilgoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show moisture content</source>
        <translation>Pokaż zawartość wilgoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggles display of vapour pressure profile or moisture content profile</source>
        <translation>Przełącza między rozkładem ciśnienia pary wodnej a rozkładem zawartości wilgoci</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use hatching</source>
        <translation>Użyj kreskowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggles display of hatched material layers.</source>
        <translation>Włącza lub wyłącza kreskowanie warstw materiałów.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt User Interface Configuration...</source>
        <translation>Konfiguracja interfejsu Qt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Qt User Interface Configuration tool</source>
        <translation>Otwiera narzędzie konfiguracji interfejsu Qt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Material...</source>
        <translation>Wybierz materiał...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>= Mat</source>
        <translation>= Mat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the material database dialog to select a material for this layer.</source>
        <translation>Otwiera bazę materiałów, aby wybrać materiał dla tej warstwy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Material Database...</source>
        <translation>Edytuj bazę materiałów...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Database Dialog for viewing and editing material or construction data</source>
        <translation>Otwiera okno bazy danych do przeglądania i edycji danych materiałów lub przegród</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add layer to the left</source>
        <translation>Dodaj warstwę z lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Left</source>
        <translation>+ Lewa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds a new layer or construction to the left of the currently selected layer.</source>
        <translation>Dodaje nową warstwę lub przegrodę na lewo od wybranej warstwy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add layer to the right</source>
        <translation>Dodaj warstwę z prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Right</source>
        <translation>+ Prawa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds a new layer or construction to the right of the currently selected layer.</source>
        <translation>Dodaje nową warstwę lub przegrodę na prawo od wybranej warstwy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove current layer</source>
        <translation>Usuń wybraną warstwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Layer</source>
        <translation>- Warstwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the currently selected layer.</source>
        <translation>Usuwa wybraną warstwę.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt;&lt;</source>
        <translation>&lt;&lt;&lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves current layer to the left.</source>
        <translation>Przesuwa wybraną warstwę w lewo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves current layer to the right.</source>
        <translation>Przesuwa wybraną warstwę w prawo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Report setup / Print preview ...</source>
        <translation>Ustawienia raportu / podgląd wydruku ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the print preview and setup dialog.</source>
        <translation>Otwiera podgląd wydruku z ustawieniami raportu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit project information...</source>
        <translation>Edytuj informacje o projekcie...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Sketch</source>
        <translation>Szkic</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Copy sketch image</source>
        <translation>Kopiuj obraz szkicu</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Copy chart image</source>
        <translation>Kopiuj obraz wykresu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export sketch image to file</source>
        <translation>Eksportuj obraz szkicu do pliku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export chart image to file</source>
        <translation>Eksportuj obraz wykresu do pliku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add to Construction Database...</source>
        <translation>Dodaj do bazy przegród...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds the current construction to the construction database.</source>
        <translation>Dodaje bieżącą przegrodę do bazy przegród.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heat flow up</source>
        <translation>Strumień ciepła w górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal construction with heat flow upwards.</source>
        <translation>Przegroda pozioma ze strumieniem ciepła w górę.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horizontal heat flow</source>
        <translation>poziomy strumień ciepła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical construction with horizontal heat flow.</source>
        <translation>Przegroda pionowa z poziomym strumieniem ciepła.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heat flow down</source>
        <translation>Strumień ciepła w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal construction with heat flow downwards.</source>
        <translation>Przegroda pozioma ze strumieniem ciepła w dół.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help heat flow directions</source>
        <translation>Pomoc: kierunki strumienia ciepła</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Material to User Database</source>
        <translation>Dodaj materiał do bazy użytkownika</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Logfile</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s log file.</source>
        <translation>Pokazuje plik dziennika programu.</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <location filename="../../src/core/T2_FirstEditionBlocks.cpp" line="+29"/>
        <source>Error reading material name!</source>
        <translation>Błąd odczytu nazwy materiału!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid keyword &apos;%1&apos;</source>
        <translation>Nieprawidłowe słowo kluczowe „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;rho&apos;!</source>
        <translation>Błąd odczytu parametru „rho”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;Lambda&apos;!</source>
        <translation>Błąd odczytu parametru „Lambda”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;Mew&apos;!</source>
        <translation>Błąd odczytu parametru „Mew”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_hyg&apos;!</source>
        <translation>Błąd odczytu parametru „W_hyg”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_h80&apos;!</source>
        <translation>Błąd odczytu parametru „W_h80”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_sat&apos;!</source>
        <translation>Błąd odczytu parametru „W_sat”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;A_w&apos;!</source>
        <translation>Błąd odczytu parametru „A_w”!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error reading material data!</source>
        <translation>Błąd odczytu danych materiału!</translation>
    </message>
    <message>
        <location filename="../../src/core/T2_Material.cpp" line="+97"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Invalid encoding &apos;%1&apos; of material colour.</source>
        <comment>Material</comment>
        <translation>Nieprawidłowy zapis „%1” koloru materiału.</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <location filename="../../src/core/T2_MaterialCategory.cpp" line="+18"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+15"/>
        <source>Coating</source>
        <comment>MaterialCategory</comment>
        <translation>Powłoki</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Plaster and mortar</source>
        <comment>MaterialCategory</comment>
        <translation>Tynki i zaprawy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Building brick</source>
        <comment>MaterialCategory</comment>
        <translation>Elementy murowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Natural stones</source>
        <comment>MaterialCategory</comment>
        <translation>Kamienie naturalne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Concrete containing building materials</source>
        <comment>MaterialCategory</comment>
        <translation>Materiały zawierające beton</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Insulation materials</source>
        <comment>MaterialCategory</comment>
        <translation>Materiały izolacyjne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Building boards</source>
        <comment>MaterialCategory</comment>
        <translation>Płyty budowlane</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Timber</source>
        <comment>MaterialCategory</comment>
        <translation>Drewno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Natural materials</source>
        <comment>MaterialCategory</comment>
        <translation>Materiały naturalne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Soil</source>
        <comment>MaterialCategory</comment>
        <translation>Grunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Cladding panels and ceramic tiles</source>
        <comment>MaterialCategory</comment>
        <translation>Okładziny i płytki ceramiczne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Foils and waterproofing products</source>
        <comment>MaterialCategory</comment>
        <translation>Folie i materiały hydroizolacyjne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Miscellaneous</source>
        <comment>MaterialCategory</comment>
        <translation>Różne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+12"/>
        <source>Unknown</source>
        <comment>MaterialCategory</comment>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>MaterialConstructionTabWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialConstructionTabWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Constructions</source>
        <translation>Przegrody</translation>
    </message>
</context>
<context>
    <name>MaterialDatabaseDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseDialog.ui" line="+17"/>
        <source>Material/Construction Database</source>
        <translation>Baza materiałów i przegród</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information about material properties</source>
        <translation>Informacje o właściwościach materiałów</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseDialog.cpp" line="+90"/>
        <source>Problem with a database file</source>
        <translation>Problem z plikiem bazy danych</translation>
    </message>
</context>
<context>
    <name>MaterialDatabaseWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add User defined Material</source>
        <translation>Dodaj materiał użytkownika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Material ...</source>
        <translation>Dodaj materiał ...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Remove User defined Material</source>
        <translation>Usuń materiał użytkownika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Material</source>
        <translation>Usuń materiał</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy Material</source>
        <translation>Kopiuj materiał</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy material</source>
        <translation>Kopiuj materiał</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Edit User defined Material</source>
        <translation>Edytuj materiał użytkownika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Material ...</source>
        <translation>Edytuj materiał ...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import external user database (version 1 and 2)</source>
        <translation>Importuj zewnętrzną bazę użytkownika (wersja 1 i 2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add material</source>
        <translation>Dodaj materiał</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a new user defined material</source>
        <translation>Dodaj nowy materiał użytkownika</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.cpp" line="+169"/>
        <source>Remove material</source>
        <translation>Usuń materiał</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removes user defined material</source>
        <translation>Usuwa materiał użytkownika</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit user defined material</source>
        <translation>Edytuj materiał użytkownika</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.cpp" line="-140"/>
        <source>Material read error.</source>
        <translation>Błąd odczytu materiałów.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Remove the user material &apos;%1 - %2&apos; from the database?
Projects that use it keep their own copy.</source>
        <translation>Usunąć materiał użytkownika &apos;%1 - %2&apos; z bazy danych?
Projekty, które go używają, zachowują własną kopię.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select file with user material database.</source>
        <translation>Wybierz plik z bazą materiałów użytkownika.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material list 1.9 (*.txt)</source>
        <translation>Lista materiałów 1.9 (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>;;User material database (*.vmat)</source>
        <translation>;;Baza materiałów użytkownika (*.vmat)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot import the material database &apos;%1&apos;.
%2</source>
        <translation>Nie można zaimportować bazy materiałów „%1”.
%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The file &apos;%1&apos; is damaged or is not a material database.
No material was added.</source>
        <translation>Plik „%1” jest uszkodzony lub nie jest bazą materiałów.
Nie dodano żadnego materiału.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid material file &apos;%1&apos;
 Extension should be &apos;txt&apos; or &apos;vmat&apos;</source>
        <translation>Nieprawidłowy plik materiałów „%1”
 Rozszerzenie powinno być „txt” lub „vmat”</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%Ln materials found in file &apos;%1&apos;</source>
        <translation>
            <numerusform>Znaleziono %Ln materiał w pliku „%1”</numerusform>
            <numerusform>Znaleziono %Ln materiały w pliku „%1”</numerusform>
            <numerusform>Znaleziono %Ln materiałów w pliku „%1”</numerusform>
        </translation>
    </message>
    <message>
        <location line="-9"/>
        <source>No materials found in file &apos;%1&apos;</source>
        <translation>Nie znaleziono materiałów w pliku „%1”</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Materials added.</source>
        <translation>Dodano materiały.</translation>
    </message>
</context>
<context>
    <name>MaterialEditDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialEditDialog.ui" line="+14"/>
        <source>Edit Material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name of the material</source>
        <translation>Nazwa materiału</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product Id / Origin</source>
        <translation>Identyfikator produktu / pochodzenie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thermal conductivity</source>
        <translation>Współczynnik przewodzenia ciepła</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>W/mK</source>
        <translation>W/mK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>µ - value</source>
        <translation>Wartość µ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Moisture content for 80 %RH.</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+24"/>
        <source>m³/m³</source>
        <translation>m³/m³</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Saturation moisture content</source>
        <translation>Zawartość wilgoci w stanie nasycenia</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Water uptake coefficient</source>
        <translation>Współczynnik absorpcji wody</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>kg/m²s½</source>
        <translation>kg/m²s½</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sd-value</source>
        <translation>Wartość sd</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Information about material properties</source>
        <translation>Informacje o właściwościach materiałów</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialEditDialog.cpp" line="+45"/>
        <source>The density must be %1.</source>
        <translation>Gęstość musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The thermal conductivity must be %1.</source>
        <translation>Współczynnik przewodzenia ciepła musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vapour diffusion resistance factor must be %1.</source>
        <translation>Współczynnik oporu dyfuzyjnego musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The water uptake coefficient must be %1.</source>
        <translation>Współczynnik absorpcji wody musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sd-value must be &gt; 0.</source>
        <translation>Wartość sd musi być &gt; 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wood</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood based</source>
        <translation>Materiał drewnopochodny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foil</source>
        <translation>Folia</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Air layer is not editable!</source>
        <translation>Warstwy powietrza nie można edytować!</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select Layer Colour</source>
        <translation>Wybierz kolor warstwy</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer Properties</source>
        <translation>Właściwości warstwy</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+90"/>
        <source>The unit can be configured in settings dialogue.</source>
        <translation>Jednostkę można ustawić w oknie ustawień.</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Layer width/height [cm]:</source>
        <translation>Grubość warstwy [cm]:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This field changes the width of a material layer.</source>
        <translation>To pole zmienia grubość warstwy materiału.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Material Properties</source>
        <translation>Właściwości materiałów</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.cpp" line="+63"/>
        <source>The name of the material of the selected layer.</source>
        <translation>Nazwa materiału wybranej warstwy.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Thermal conductivity [W/mK]:</source>
        <translation>Współczynnik przewodzenia ciepła [W/mK]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vapour diffusion resistance factor [-]:</source>
        <translation>Współczynnik oporu dyfuzyjnego [-]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Moisture content at 80% RH [m³/m³]:</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl. [m³/m³]:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Moisture content must be in between 0.01 and 0.8.</source>
        <translation>Zawartość wilgoci musi mieścić się w przedziale od 0,01 do 0,8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moisture content at saturation [m³/m³]:</source>
        <translation>Zawartość wilgoci w stanie nasycenia [m³/m³]:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Water absorption coefficient []:</source>
        <translation>Współczynnik absorpcji wody []:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>sd-value [m]</source>
        <translation>Wartość sd [m]</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.cpp" line="-54"/>
        <source>Moisture content at 80% RH [m%1/m%1]:</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl. [m%1/m%1]:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moisture content at saturation [m%1/m%1]:</source>
        <translation>Zawartość wilgoci w stanie nasycenia [m%1/m%1]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sd-value must be &gt; 0.</source>
        <translation>Wartość sd musi być &gt; 0.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>kg/m%1s%2</source>
        <translation>kg/m%1s%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kg/m%1h%2</source>
        <translation>kg/m%1h%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The material name must not be empty.</source>
        <translation>Nazwa materiału nie może być pusta.</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+31"/>
        <source>Layer width/height [%1]:</source>
        <translation>Grubość warstwy [%1]:</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+67"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water absorption coefficient [kg/m%1s%2]:</source>
        <translation>Współczynnik absorpcji wody [kg/m%1s%2]:</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The layer width must be %1.</source>
        <translation>Grubość warstwy musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The thermal conductivity must be %1.</source>
        <translation>Współczynnik przewodzenia ciepła musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W/mK</source>
        <translation>W/mK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vapour diffusion resistance factor must be %1.</source>
        <translation>Współczynnik oporu dyfuzyjnego musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The water absorption coefficient must be %1.</source>
        <translation>Współczynnik absorpcji wody musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dm</source>
        <translation>dm</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Water absorption coefficient [%1]:</source>
        <translation>Współczynnik absorpcji wody [%1]:</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>change of the layer width in layer %L1</source>
        <translation>zmianę grubości warstwy %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the thermal conductivity in layer %L1</source>
        <translation>zmianę współczynnika przewodzenia ciepła w warstwie %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the vapour diffusion resistance factor in layer %L1</source>
        <translation>zmianę współczynnika oporu dyfuzyjnego w warstwie %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the moisture content at 80% RH in layer %L1</source>
        <translation>zmianę zawartości wilgoci przy 80% wilgotności względnej w warstwie %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the moisture content at saturation in layer %L1</source>
        <translation>zmianę wilgotności w stanie nasycenia w warstwie %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the water absorption coefficient in layer %L1</source>
        <translation>zmianę współczynnika absorpcji wody w warstwie %L1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>change of the material name in layer %L1</source>
        <translation>zmianę nazwy materiału w warstwie %L1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select Layer Colour</source>
        <translation>Wybierz kolor warstwy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>change of the colour of layer %L1</source>
        <translation>zmianę koloru warstwy %L1</translation>
    </message>
</context>
<context>
    <name>MaterialLayer</name>
    <message>
        <location filename="../../src/core/T2_FirstEditionBlocks.cpp" line="+27"/>
        <source>Error reading layer width!</source>
        <translation>Błąd odczytu grubości warstwy!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Block start &apos;{&apos; of material definition missing!</source>
        <translation>Brak początku bloku „{” definicji materiału!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid keyword!</source>
        <translation>Nieprawidłowe słowo kluczowe!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading layer data!</source>
        <translation>Błąd odczytu danych warstwy!</translation>
    </message>
</context>
<context>
    <name>MaterialList</name>
    <message>
        <location filename="../../src/core/T2_MaterialList.cpp" line="+137"/>
        <source>The built-in material file &apos;%1&apos; cannot be used: %2 Its materials are missing from the material database.</source>
        <translation>Nie można użyć wbudowanego pliku materiałów „%1”: %2 Jego materiałów brakuje w bazie materiałów.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Its file version is not one this program reads.</source>
        <translation>Ten program nie odczytuje tej wersji pliku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It belongs to another edition of the program.</source>
        <translation>Należy do innego wydania programu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is damaged.</source>
        <translation>Plik jest uszkodzony.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+266"/>
        <source>Thermal conductivity will be calculated from construction and heat flow according to DIN EN ISO 6946 5.3.</source>
        <translation>Współczynnik przewodzenia ciepła zostanie obliczony na podstawie przegrody i kierunku strumienia ciepła według PN-EN ISO 6946, 5.3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vapour diffusion resistance factor will be calculated from construction according to DIN EN ISO 13788 4.1.</source>
        <translation>Współczynnik oporu dyfuzyjnego zostanie obliczony na podstawie przegrody według PN-EN ISO 13788, 4.1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air space (not ventilated)</source>
        <translation>Warstwa powietrza (niewentylowana)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading material name!</source>
        <translation>Błąd odczytu nazwy materiału!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>Invalid keyword!</source>
        <translation>Nieprawidłowe słowo kluczowe!</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Error reading material parameter &apos;rho&apos;!</source>
        <translation>Błąd odczytu parametru materiału „rho”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;lambda&apos;!</source>
        <translation>Błąd odczytu parametru materiału „lambda”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;mew&apos;!</source>
        <translation>Błąd odczytu parametru materiału „mew”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_hyg&apos;!</source>
        <translation>Błąd odczytu parametru materiału „w_hyg”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_h80&apos;!</source>
        <translation>Błąd odczytu parametru materiału „w_h80”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_sat&apos;!</source>
        <translation>Błąd odczytu parametru materiału „w_sat”!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;Aw&apos;!</source>
        <translation>Błąd odczytu parametru materiału „Aw”!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Line %1 of the material block that begins in line %2: %3</source>
        <translation>Wiersz %1 bloku materiału rozpoczynającego się w wierszu %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the value &apos;%1&apos; is not a finite number.</source>
        <translation>wartość „%1” nie jest liczbą skończoną.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the unit of &apos;%1&apos; does not fit the keyword &apos;%2&apos;.</source>
        <translation>jednostka w „%1” nie pasuje do słowa kluczowego „%2”.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The material block that begins in line %1 has neither a line &apos;%2&apos; nor a line &apos;%3&apos;.</source>
        <translation>Blok materiału rozpoczynający się w wierszu %1 nie zawiera ani wiersza „%2”, ani wiersza „%3”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The material block that begins in line %1 has no line &apos;%2&apos;.</source>
        <translation>Blok materiału rozpoczynający się w wierszu %1 nie zawiera wiersza „%2”.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error reading material data because &apos;%1&apos;!</source>
        <translation>Błąd odczytu danych materiału: „%1”!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Block start &apos;{&apos; of material definition missing!</source>
        <translation>Brak początku bloku „{” definicji materiału!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keyword &apos;FileVersion&apos; missing!</source>
        <translation>Brak słowa kluczowego „FileVersion”!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyword &apos;MATERIAL_LIST&apos; missing!</source>
        <translation>Brak słowa kluczowego „MATERIAL_LIST”!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missing block start!</source>
        <translation>Brak początku bloku!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error reading material list from file &apos;%1&apos;!
%2</source>
        <translation>Błąd odczytu listy materiałów z pliku „%1”!
%2</translation>
    </message>
</context>
<context>
    <name>MaterialTransfer</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialTransfer.cpp" line="+36"/>
        <source>Data source: %1
</source>
        <translation>Źródło danych: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes: %1
</source>
        <translation>Notatki: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air
</source>
        <comment>Material flag</comment>
        <translation>Powietrze
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wood
</source>
        <comment>Material flag</comment>
        <translation>Drewno
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wood based
</source>
        <comment>Material flag</comment>
        <translation>Materiał drewnopochodny
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measuring date: %1
</source>
        <translation>Data pomiaru: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production date: %1
</source>
        <translation>Data produkcji: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling date: %1
</source>
        <translation>Data pobrania próbki: %1
</translation>
    </message>
</context>
<context>
    <name>MinimumHeatResistance</name>
    <message>
        <location filename="../../src/core/T2_MinimumHeatResistance.cpp" line="+22"/>
        <source>Outer wall</source>
        <translation>Ściana zewnętrzna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partition wall</source>
        <translation>Ściana międzymieszkaniowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall to stair case with temperature &lt;10°C</source>
        <translation>Ściana do klatki schodowej o temperaturze &lt;10°C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall to stair case with temperature &gt;10°C</source>
        <translation>Ściana do klatki schodowej o temperaturze &gt;10°C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common separating ceiling</source>
        <translation>Strop międzymieszkaniowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separating ceiling for officebuilding with central heating</source>
        <translation>Strop oddzielający w budynku biurowym z centralnym ogrzewaniem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor plate over ground</source>
        <translation>Płyta podłogowa na gruncie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor plate to non ventilated cavity</source>
        <translation>Płyta podłogowa nad niewentylowaną przestrzenią</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling below attic</source>
        <translation>Strop pod nieużytkowym poddaszem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling for cellar</source>
        <translation>Strop nad piwnicą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over garage or passage</source>
        <translation>Strop nad garażem lub przejazdem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wall of heated room to outside, ground, underground garage or similar</source>
        <translation>Ściana ogrzewanego pomieszczenia do powietrza zewnętrznego, gruntu, garażu podziemnego itp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roof pitch to outside</source>
        <translation>Połać dachu do powietrza zewnętrznego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat roof or ceiling to outside</source>
        <translation>Dach płaski lub strop do powietrza zewnętrznego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling to ventilated roof space or to non heated room</source>
        <translation>Strop do wentylowanego poddasza lub nieogrzewanego pomieszczenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling between insulated roof pitch and jamb wall</source>
        <translation>Strop między izolowaną połacią dachu a ścianką kolankową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over outside, underground garage, garage (heated or not), ventilated crawl space etc.</source>
        <translation>Strop nad powietrzem zewnętrznym, garażem podziemnym, garażem (ogrzewanym lub nie), wentylowaną przestrzenią podpodłogową itp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over cellar, to ground, non ventilated crawl space</source>
        <translation>Strop nad piwnicą, na gruncie, nad niewentylowaną przestrzenią podpodłogową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall between heated room and directly heated stair case</source>
        <translation>Ściana między ogrzewanym pomieszczeniem a bezpośrednio ogrzewaną klatką schodową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall between heated room and indirectly heated stair case</source>
        <translation>Ściana między ogrzewanym pomieszczeniem a pośrednio ogrzewaną klatką schodową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partition walls between heated rooms</source>
        <translation>Ściany międzymieszkaniowe i oddzielające budynki, między pomieszczeniami ogrzewanymi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling between rooms of different use and apartment separating ceiling</source>
        <translation>Stropy między pomieszczeniami o różnym przeznaczeniu i stropy międzymieszkaniowe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-2 2013 clause 5.1.4</source>
        <translation>DIN 4108-2 2013 pkt 5.1.4</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Construction with mass per area lower than 100 kg/m²</source>
        <translation>Przegroda o masie powierzchniowej mniejszej niż 100 kg/m²</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DIN 4108-2 2013 clause 5.1.2.2</source>
        <translation>DIN 4108-2 2013 pkt 5.1.2.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opaque part of transparent constructions</source>
        <translation>Nieprzezroczyste części przegród przezroczystych</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+19"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 row %2</source>
        <translation>%1 wiersz %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DIN 4108-2 2004 Tab. 3</source>
        <translation>DIN 4108-2 2004 tab. 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-2 2013 Tab. 3</source>
        <translation>DIN 4108-2 2013 tab. 3</translation>
    </message>
</context>
<context>
    <name>MoistStorageValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_MoistStorageValidator.cpp" line="+56"/>
        <source>The moisture content at 80% RH must be below %1 %3: extrapolated to 95% RH it must stay below the moisture content at saturation, %2 %3.</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl. musi być mniejsza niż %1 %3: ekstrapolowana do 95%&#xa0;wilg.&#xa0;wzgl. musi pozostać mniejsza niż zawartość wilgoci w stanie nasycenia, %2 %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The moisture content at saturation must be above %1 %3, the moisture content at 80% RH of %2 %3 extrapolated to 95% RH.</source>
        <translation>Zawartość wilgoci w stanie nasycenia musi być większa niż %1 %3, czyli zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl. równa %2 %3 ekstrapolowana do 95%&#xa0;wilg.&#xa0;wzgl.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The moisture content at 80% RH must be %1.</source>
        <translation>Zawartość wilgoci przy 80%&#xa0;wilg.&#xa0;wzgl. musi wynosić %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The moisture content at saturation must be %1.</source>
        <translation>Zawartość wilgoci w stanie nasycenia musi wynosić %1.</translation>
    </message>
</context>
<context>
    <name>NewProjectWizard</name>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizard.cpp" line="+22"/>
        <source>New Project Wizard</source>
        <translation>Kreator nowego projektu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project Information</source>
        <translation>Informacje o projekcie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the information for this new project. You can change the default project information in the preferences dialog.</source>
        <translation>Wprowadź informacje o nowym projekcie. Domyślne informacje o projekcie można zmienić w oknie ustawień.</translation>
    </message>
</context>
<context>
    <name>NewProjectWizardMaterialPage</name>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizardMaterialPage.ui" line="+6"/>
        <source>WizardPage</source>
        <translation>Strona kreatora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project template:</source>
        <translation>Szablon projektu:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can add your own projects as templates by copying the project files into the Templates subdirectory.</source>
        <translation>Własne projekty można dodać jako szablony, kopiując pliki projektów do podkatalogu Templates.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please select a material below. This material will be the first material layer of your construction. You can choose any material now and add/move/delete layers later as required.</source>
        <translation>Wybierz poniżej materiał. Będzie to pierwsza warstwa materiału przegrody. Teraz można wybrać dowolny materiał, a później dodawać, przesuwać i usuwać warstwy.</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizardMaterialPage.cpp" line="+17"/>
        <source>Select material for first layer</source>
        <translation>Wybierz materiał pierwszej warstwy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <location filename="../../src/core/T2_Project.cpp" line="+92"/>
        <source>The file is damaged or is not a project file.</source>
        <translation>Plik jest uszkodzony lub nie jest plikiem projektu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Error in line %2, column %3.</source>
        <translation>%1 Błąd w wierszu %2, kolumnie %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project doesn&apos;t contain any layers. Please create a new project!</source>
        <translation>Projekt nie zawiera żadnych warstw. Utwórz nowy projekt!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading file as first-edition project.
</source>
        <translation>Błąd odczytu pliku jako projektu pierwszego wydania.
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is a folder.</source>
        <translation>„%1” jest folderem.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You have no permission to write into the folder &apos;%1&apos;, or it is write-protected.</source>
        <translation>Nie masz uprawnień do zapisu w folderze „%1” lub jest on chroniony przed zapisem.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space on the disk.</source>
        <translation>Na dysku brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be written completely (%1).</source>
        <translation>Nie udało się zapisać całego pliku (%1).</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditDialog</name>
    <message>
        <location filename="../../src/gui/editing/T2_ProjectInformationEditDialog.cpp" line="+41"/>
        <source>change of the project information</source>
        <translation>zmianę informacji o projekcie</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Edit Project Information</source>
        <translation>Edycja informacji o projekcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Here you can edit the project information for the currently loaded project. The information entered here appear on the printing calculation report.

New projects will initially get default project information, that can be edited in the preferences dialog.</source>
        <translation>Tutaj można edytować informacje o bieżącym projekcie. Wprowadzone dane pojawiają się w drukowanym raporcie z obliczeń.

Nowe projekty otrzymują początkowo domyślne informacje o projekcie, które można edytować w oknie ustawień.</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_ProjectInformationEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project name:</source>
        <translation>Nazwa projektu:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Construction ID:</source>
        <translation>Identyfikator przegrody:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Editor/User:</source>
        <translation>Opracował:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramScene.cpp" line="+247"/>
        <source>Vapour pressure p in [Pa]</source>
        <translation>Ciśnienie pary wodnej p w [Pa]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moisture content w in [%1]</source>
        <translation>Zawartość wilgoci w, [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layer widths in [mm]</source>
        <translation>Grubości warstw w [mm]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature %1 in [%2C]</source>
        <translation>Temperatura %1 w [%2C]</translation>
    </message>
    <message>
        <location line="+455"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat. vapour pressure</source>
        <translation>Ciśnienie pary nasyconej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vapour pressure (real)</source>
        <translation>Ciśnienie pary wodnej (rzeczywiste)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vapour pressure (calc.)</source>
        <translation>Ciśnienie pary wodnej (obliczone)</translation>
    </message>
</context>
<context>
    <name>QGraphicsView</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramView.cpp" line="-39"/>
        <source>Vapour pressure diagram</source>
        <translation>Wykres ciśnienia pary wodnej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water content diagram</source>
        <translation>Wykres zawartości wilgoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction Sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/T2_ClimateGroups.cpp" line="+33"/>
        <source>Custom climate conditions, indoor</source>
        <translation>Warunki klimatyczne własne, wewnątrz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom climate conditions, outdoor</source>
        <translation>Warunki klimatyczne własne, na zewnątrz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Indoor climate, heat flow direction horizontal and upwards</source>
        <translation>DIN 4108-3 2001 klimat wewnętrzny, strumień ciepła poziomy i w górę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Indoor climate, heat flow direction downwards</source>
        <translation>DIN 4108-3 2001 klimat wewnętrzny, strumień ciepła w dół</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to outside</source>
        <translation>DIN 4108-3 2001 na zewnątrz, granica z powietrzem zewnętrznym</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to ventilated air space</source>
        <translation>DIN 4108-3 2001 na zewnątrz, granica z wentylowaną warstwą powietrza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to ground</source>
        <translation>DIN 4108-3 2001 na zewnątrz, granica z gruntem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction horizontal</source>
        <translation>PN-EN ISO 6946 klimat wewnętrzny, strumień ciepła poziomy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction downwards</source>
        <translation>PN-EN ISO 6946 klimat wewnętrzny, strumień ciepła w dół</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction upwards</source>
        <translation>PN-EN ISO 6946 klimat wewnętrzny, strumień ciepła w górę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Outdoor climate</source>
        <translation>PN-EN ISO 6946 klimat zewnętrzny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 13788 Indoor climate, on glazings and window frames</source>
        <translation>PN-EN ISO 13788 klimat wewnętrzny, na szybach i ramach okiennych</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 13788 Indoor climate, all other surfaces</source>
        <translation>PN-EN ISO 13788 klimat wewnętrzny, wszystkie pozostałe powierzchnie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-8 Indoor climate, in built in cupboards, mould protection</source>
        <translation>DIN 4108-8 klimat wewnętrzny, w szafach wnękowych, ochrona przed pleśnią</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-8 Indoor climate, behaind normal cupboards, mould protection</source>
        <translation>DIN 4108-8 klimat wewnętrzny, za zwykłymi szafami, ochrona przed pleśnią</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3_2024 Indoor climate</source>
        <translation>DIN 4108-3_2024 klimat wewnętrzny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3_2024 Outdoor climate</source>
        <translation>DIN 4108-3_2024 klimat zewnętrzny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2024 Outdoor, boundary to ground</source>
        <translation>DIN 4108-3 2024 na zewnątrz, granica z gruntem</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <location filename="../../src/gui/editing/T2_HatchedItemDelegate.cpp" line="+81"/>
        <source>warm</source>
        <translation>ciepła</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cold</source>
        <translation>zimna</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_ConstructionTableWidget.cpp" line="+137"/>
        <source>Construction Sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../src/gui/report/T2_Report.cpp" line="+158"/>
        <location line="+9"/>
        <source>Cannot print report.</source>
        <translation>Nie można wydrukować raportu.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The report has no page from %L1 to %L2: it ends on page %L3.</source>
        <translation>Raport nie ma żadnej strony od %L1 do %L2: kończy się na stronie %L3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Creating paint device failed.</source>
        <translation>Nie udało się utworzyć urządzenia rysującego.</translation>
    </message>
</context>
<context>
    <name>ReportFrameConclusions</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameConclusions.cpp" line="+40"/>
        <source>Algorithm missing. No calculation possible.</source>
        <translation>Brak algorytmu. Obliczenie niemożliwe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surface condensation left side. No calculation possible.</source>
        <translation>Kondensacja na powierzchni po lewej stronie. Obliczenie niemożliwe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surface condensation right side. No calculation possible.</source>
        <translation>Kondensacja na powierzchni po prawej stronie. Obliczenie niemożliwe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one layer. No condensation possible.</source>
        <translation>Tylko jedna warstwa. Kondensacja niemożliwa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No condensation.</source>
        <translation>Brak kondensacji.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>No solution of the extended moisture-storage model.</source>
        <translation>Brak rozwiązania rozszerzonego modelu akumulacji wilgoci.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unspecific error.</source>
        <translation>Nieokreślony błąd.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Check according to DIN 4108-3 2001</source>
        <translation>Sprawdzenie według DIN 4108-3 2001</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check according to DIN 4108-3 2014</source>
        <translation>Sprawdzenie według DIN 4108-3 2014</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check according to DIN 4108-3 2018 and 2024</source>
        <translation>Sprawdzenie według DIN 4108-3 2018 i 2024</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Thermal transmittance (U-value) of the construction (moisture dependent)</source>
        <translation>Współczynnik przenikania ciepła przegrody (zależny od wilgotności)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal transmittance (U-value) of the construction according to ISO 6946 (dry)</source>
        <translation>Współczynnik przenikania ciepła przegrody według PN-EN ISO 6946 (w stanie suchym)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal resistance of the construction (dry)</source>
        <translation>Opór cieplny przegrody (w stanie suchym)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Condensation mass after condensation period (based on the extended moisture-storage model)</source>
        <translation>Masa kondensatu po okresie kondensacji (według rozszerzonego modelu akumulacji wilgoci)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Summary of Results</source>
        <translation>Podsumowanie wyników</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>DIN 4108-2 Check for minimum &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt;</source>
        <translation>DIN 4108-2 sprawdzenie minimalnego &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-2 Check for minimum &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt; &amp;ge; %L1</source>
        <translation>DIN 4108-2 sprawdzenie minimalnego &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt; &amp;ge; %L1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1, thermal resistance R &amp;ge; %L2&amp;nbsp;m&lt;sup&gt;2&lt;/sup&gt;K/W</source>
        <translation>%1, opór cieplny R &amp;ge; %L2&amp;nbsp;m&lt;sup&gt;2&lt;/sup&gt;K/W</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>DIN 4108-3 (Wood) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 5&amp;nbsp;%</source>
        <translation>DIN 4108-3 (drewno) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 5&amp;nbsp;%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-3 (Wood based material) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 3&amp;nbsp;%</source>
        <translation>DIN 4108-3 (materiały drewnopochodne) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 3&amp;nbsp;%</translation>
    </message>
    <message>
        <location line="-270"/>
        <source>Check by user-defined criteria</source>
        <translation>Sprawdzenie według kryteriów użytkownika</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>DIN 4108-3:2014 and later</source>
        <translation>DIN 4108-3:2014 i nowsze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom conditions</source>
        <translation>warunki własne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user-defined criteria</source>
        <translation>kryteria własne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>criteria of %1</source>
        <translation>kryteria %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Climate: %1; %2.</source>
        <translation>Klimat: %1; %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The climate and the criteria are not of the same edition.</source>
        <translation>Klimat i kryteria nie pochodzą z tego samego wydania.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Condensation mass after condensation period (Glaser method)</source>
        <translation>Masa kondensatu po okresie kondensacji (metoda Glasera)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drying time (Glaser method)</source>
        <translation>Czas wysychania (metoda Glasera)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Drying time</source>
        <translation>Czas wysychania</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Not applicable</source>
        <translation>Nie dotyczy</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DIN 4108-3 fulfilled</source>
        <translation>Wymagania DIN 4108-3 spełnione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3 not fulfilled</source>
        <translation>Wymagania DIN 4108-3 niespełnione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No drying</source>
        <translation>Brak wysychania</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>No results: the construction cannot be calculated with this input.</source>
        <translation>Brak wyników: przegrody nie można obliczyć przy tych danych wejściowych.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+27"/>
        <source>Requirement fulfilled</source>
        <translation>Wymaganie spełnione</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Requirement not fulfilled</source>
        <translation>Wymaganie niespełnione</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+10"/>
        <source>Cannot be assessed</source>
        <translation>Nie można ocenić</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Surface condensation</source>
        <translation>Kondensacja powierzchniowa</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DIN 4108-3 (with capillary suction) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>DIN 4108-3 (materiały kapilarnie aktywne) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DIN 4108-3 (no capillary suction) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>DIN 4108-3 (materiały kapilarnie nieaktywne) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 with A&lt;sub&gt;w&lt;/sub&gt; &amp;le; %2&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</source>
        <translation>%1 z A&lt;sub&gt;w&lt;/sub&gt; &amp;le; %2&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Drying time in summer t&lt;sub&gt;ev&lt;/sub&gt; &amp;lt; 90&amp;nbsp;d</source>
        <translation>Czas wysychania latem t&lt;sub&gt;ev&lt;/sub&gt; &amp;lt; 90&amp;nbsp;d</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for drying reserve of %1 according to DIN 68800-2</source>
        <translation>Sprawdzenie rezerwy wysychania %1 według DIN 68800-2</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectInfo</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameProjectInfo.cpp" line="+70"/>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction:</source>
        <translation>Przegroda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Opracował:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportPreview.ui" line="+6"/>
        <source>Report Preview Dialog</source>
        <translation>Podgląd raportu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>General Appearance</source>
        <translation>Wygląd ogólny</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Numery stron w stopce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Project information</source>
        <translation>Informacje o projekcie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remarks</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Global font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User Logo</source>
        <translation>Logo użytkownika</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Input Data</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Construction sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Material data</source>
        <translation>Dane materiałowe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Climate data</source>
        <translation>Dane klimatyczne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Surface Resistance</source>
        <translation>Opory przejmowania ciepła</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Diagrams</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature and moisture profiles</source>
        <translation>Rozkład temperatury i wilgotności</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vapour pressure profiles</source>
        <translation>Rozkład ciśnienia pary wodnej</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-3 (Glaser) - Summary</source>
        <translation>DIN 4108-3 (Glaser) – podsumowanie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="+182"/>
        <source>%1 Results - Summary</source>
        <translation>Wyniki %1 – podsumowanie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="-1"/>
        <source>%1 Results - Detailed Table</source>
        <translation>Wyniki %1 – tabela szczegółowa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resistances and µ values</source>
        <translation>Opory i wartości µ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frsi check</source>
        <translation>Sprawdzenie fRsi</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Final Remarks</source>
        <translation>Uwagi końcowe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print Final Remarks</source>
        <translation>Drukuj uwagi końcowe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update view of text in report.</source>
        <translation>Aktualizuj tekst w raporcie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update report</source>
        <translation>Aktualizuj raport</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write pdf</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page Setup...</source>
        <translation>Ustawienia strony...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current page to file</source>
        <translation>Eksportuj bieżącą stronę do pliku</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="-118"/>
        <source>Export file</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Frsi check with inner surface resistance of %L1 m²K/W</source>
        <translation>Sprawdzenie fRsi przy oporze przejmowania ciepła po stronie wewnętrznej %L1 m²K/W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction kind for test of minimum thermal resistance
according to DIN 4108-2, table 3</source>
        <translation>Rodzaj przegrody do sprawdzenia minimalnego oporu cieplnego
według DIN 4108-2, tabela 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Page in View</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit to Page Width</source>
        <translation>Szerokość strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Zoom</source>
        <translation>Własne powiększenie</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>change of the final remarks</source>
        <translation>zmianę uwag końcowych</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+19"/>
        <source>Pdf file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jpg image (*.jpg)</source>
        <translation>Obraz JPG (*.jpg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Svg file (*.svg)</source>
        <translation>Plik SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Png file (*.png)</source>
        <translation>Plik PNG (*.png)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Replace file</source>
        <translation>Zastąp plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>Plik „%1” już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be written.</source>
        <translation>Nie można zapisać pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>ResultsTableFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameResultsTable.cpp" line="+62"/>
        <source>Layer / Material</source>
        <translation>Warstwa / materiał</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+98"/>
        <source>Air (warm side)</source>
        <translation>Powietrze (strona ciepła)</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Air (cold side)</source>
        <translation>Powietrze (strona zimna)</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Temperatures, Vapour Pressures and Moisture Contents</source>
        <translation>Temperatury, ciśnienia pary wodnej i zawartości wilgoci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No figures: the construction was not calculated.</source>
        <translation>Brak wartości: przegroda nie została obliczona.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 - temperature, </source>
        <translation>%1 – temperatura, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - saturation vapour pressure, </source>
        <translation>%1 – ciśnienie pary nasyconej, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p - vapour pressure, </source>
        <translation>p – ciśnienie pary wodnej, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w - moisture content, </source>
        <translation>w – zawartość wilgoci, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d&lt;sub&gt;c&lt;/sub&gt; - width of the wet zone,&lt;br/&gt;</source>
        <translation>d&lt;sub&gt;c&lt;/sub&gt; – szerokość strefy zawilgocenia,&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&lt;sub&gt;c&lt;/sub&gt; - %1</source>
        <translation>M&lt;sub&gt;c&lt;/sub&gt; – %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>condensation mass</source>
        <translation>masa kondensatu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures and pressures by the Glaser method.</source>
        <translation>Temperatury i ciśnienia wg metody Glasera.</translation>
    </message>
</context>
<context>
    <name>SdValueValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_SdValueValidator.cpp" line="+14"/>
        <source>A layer of this foil is sd/µ = %1 m wide; the width must be %2.</source>
        <translation>Warstwa tej folii ma grubość sd/µ = %1 m; grubość musi wynosić %2.</translation>
    </message>
</context>
<context>
    <name>ShowLogfile</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ShowLogfile.ui" line="+14"/>
        <source>Log File</source>
        <translation>Plik dziennika</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ShowLogfile.cpp" line="+60"/>
        <source>No logfile found at position
 %1</source>
        <translation>Nie znaleziono pliku dziennika w lokalizacji
 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[The log file is too large to be shown in full. Its last %L1 kB follow.]</source>
        <translation>[Plik dziennika jest zbyt duży, aby pokazać go w całości. Poniżej ostatnie %L1 kB.]</translation>
    </message>
</context>
<context>
    <name>SketchFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameSketch.cpp" line="+24"/>
        <source>Construction Sketch</source>
        <translation>Szkic przegrody</translation>
    </message>
</context>
<context>
    <name>SurfaceResistanceFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameSurfaceResistance.cpp" line="+31"/>
        <source>Warm side:</source>
        <translation>Strona ciepła:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cold side:</source>
        <translation>Strona zimna:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Surface Resistances</source>
        <translation>Opory przejmowania ciepła</translation>
    </message>
</context>
<context>
    <name>T2_ResultsWidget</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_ResultsWidget.cpp" line="+81"/>
        <source>No condensate by the Glaser method.</source>
        <translation>Brak kondensatu wg metody Glasera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Glaser method: condensation on the surface.</source>
        <translation>Metoda Glasera: kondensacja na powierzchni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No result of the Glaser method.</source>
        <translation>Brak wyniku metody Glasera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Glaser method: condensation within the construction.</source>
        <translation>Metoda Glasera: kondensacja międzywarstwowa.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>fulfilled</source>
        <translation>spełnione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not fulfilled</source>
        <translation>niespełnione</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>No input!</source>
        <translation>Brak danych!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no algorithm for this problem.</source>
        <translation>Dla tego przypadku nie ma algorytmu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation on the surface (warm side). No calculation possible.</source>
        <translation>Kondensacja na powierzchni (strona ciepła). Obliczenie niemożliwe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation on the surface (cold side). No calculation possible.</source>
        <translation>Kondensacja na powierzchni (strona zimna). Obliczenie niemożliwe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only one layer. No condensate possible!</source>
        <translation>Tylko jedna warstwa. Kondensacja niemożliwa!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown result!</source>
        <translation>Nieznany wynik!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Condensation within the construction!</source>
        <translation>Kondensacja międzywarstwowa!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid input!</source>
        <translation>Nieprawidłowe dane!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;br/&gt;%1</source>
        <translation>&lt;br/&gt;%1</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Construction thickness</source>
        <translation>Grubość przegrody</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermal resistance of the construction (dry)</source>
        <translation>Opór cieplny przegrody (w stanie suchym)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U-value (moisture dependent)</source>
        <translation>Współczynnik U (zależny od wilgotności)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>U-value (ISO 6946)</source>
        <translation>Współczynnik U (PN-EN ISO 6946)</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>condensation plane between layers %1 and %2</source>
        <translation>płaszczyzna kondensacji między warstwami %1 i %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>condensation zone in layer %1</source>
        <translation>strefa kondensacji w warstwie %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>condensation zone in layers %1 and %2</source>
        <translation>strefa kondensacji w warstwach %1 i %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>condensation zone in layers %1 to %2</source>
        <translation>strefa kondensacji w warstwach od %1 do %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Glaser method: %1</source>
        <translation>Metoda Glasera: %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>No condensate forms!</source>
        <translation>Nie występuje kondensacja!</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Condensation mass after condensation period</source>
        <translation>Masa kondensatu po okresie kondensacji</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drying time</source>
        <translation>Czas wysychania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3</source>
        <translation>DIN 4108-3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation mass (Glaser)</source>
        <translation>Masa kondensatu (Glaser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaporable mass (Glaser)</source>
        <translation>Masa odparowania (Glaser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drying time (Glaser)</source>
        <translation>Czas wysychania (Glaser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3 by the Glaser method</source>
        <translation>DIN 4108-3 metodą Glasera</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Thermal transmittance (U-value) of the construction</source>
        <translation>Współczynnik przenikania ciepła przegrody</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No drying</source>
        <translation>Brak wysychania</translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_TextEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>TextFieldLimit</name>
    <message numerus="yes">
        <location filename="../../src/gui/widgets/T2_TextFieldLimit.cpp" line="+98"/>
        <source>At most %Ln characters.</source>
        <translation>
            <numerusform>Maksymalnie %Ln znak.</numerusform>
            <numerusform>Maksymalnie %Ln znaki.</numerusform>
            <numerusform>Maksymalnie %Ln znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserDatabaseFolder</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_UserDatabaseFolder.cpp" line="+43"/>
        <source>User databases not written</source>
        <translation>Bazy użytkownika nie zostały zapisane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user databases cannot be written into the folder &apos;%1&apos;. The folder of the user databases was not changed.</source>
        <translation>Nie można zapisać baz użytkownika w folderze „%1”. Folder baz użytkownika nie został zmieniony.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+107"/>
        <source>User databases not saved</source>
        <translation>Bazy użytkownika nie zostały zapisane</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Your changes to the user databases cannot be saved in the folder &apos;%1&apos;. The folder of the user databases was not changed.</source>
        <translation>Nie można zapisać zmian w bazach użytkownika w folderze „%1”. Folder baz użytkownika nie został zmieniony.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User databases in the new folder</source>
        <translation>Bazy użytkownika w nowym folderze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &apos;%1&apos; already holds user databases:
%2

Replace them with your current user materials and constructions, or use the databases of that folder from now on? Your current databases stay in &apos;%3&apos;.</source>
        <translation>Folder „%1” zawiera już bazy użytkownika:
%2

Zastąpić je bieżącymi materiałami użytkownika i konstrukcjami, czy od teraz używać baz z tego folderu? Bieżące bazy pozostaną w „%3”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace Them</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Those</source>
        <translation>Użyj tych</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your changes to these user databases cannot be saved (the folder may be read-only or the disk full):
%1</source>
        <translation>Nie można zapisać zmian w tych bazach użytkownika (folder może być tylko do odczytu lub dysk pełny):
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your changes to these user databases were not saved:
%1</source>
        <translation>Nie zapisano zmian w tych bazach użytkownika:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These user databases were kept unchanged, so your changes were not saved into them:
%1
The entries that could be read and your changes are still in the program; choosing another folder saves them there.</source>
        <translation>Te bazy użytkownika pozostały niezmienione, dlatego Twoje zmiany nie zostały w nich zapisane:
%1
Wczytane wpisy i Twoje zmiany są nadal w programie; wybranie innego folderu zapisze je w nim.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose another folder for the user databases, go back to the program, or quit and lose these changes.</source>
        <translation>Wybierz inny folder dla baz użytkownika, wróć do programu albo zakończ i utrać te zmiany.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>- user materials (%1)</source>
        <translation>- materiały użytkownika (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- constructions (%1)</source>
        <translation>- konstrukcje (%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Without Saving</source>
        <translation>Zakończ bez zapisywania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to Program</source>
        <translation>Wróć do programu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for the user databases</source>
        <translation>Folder baz użytkownika</translation>
    </message>
</context>
<context>
    <name>UserLogoSettingsWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_UserLogoSettingsWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_UserLogoSettingsWidget.cpp" line="+39"/>
        <source>No user logo</source>
        <translation>Bez logo użytkownika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo in page header</source>
        <translation>Logo w nagłówku strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo right from project informations</source>
        <translation>Logo na prawo od informacji o projekcie</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Obrazy (*.png *.xpm *.jpg)</translation>
    </message>
</context>
<context>
    <name>ValueRange</name>
    <message>
        <location filename="../../src/core/T2_InputLimits.cpp" line="+57"/>
        <source>at least %1 %2</source>
        <translation>co najmniej %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above %1 %2</source>
        <translation>powyżej %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>at most %1 %2</source>
        <translation>co najwyżej %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below %1 %2</source>
        <translation>poniżej %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>WinterTemperatureValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_WinterTemperatureValidator.cpp" line="+51"/>
        <source>Cannot retrieve input data.</source>
        <translation>Nie można pobrać danych wejściowych.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In winter the temperature on the warm side must not be below the one on the cold side, %1 %2; the same temperature is accepted.</source>
        <translation>Zimą temperatura po stronie ciepłej nie może być niższa niż po stronie zimnej, %1 %2; ta sama temperatura jest dopuszczalna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In winter the temperature on the cold side must not be above the one on the warm side, %1 %2; the same temperature is accepted.</source>
        <translation>Zimą temperatura po stronie zimnej nie może być wyższa niż po stronie ciepłej, %1 %2; ta sama temperatura jest dopuszczalna.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The temperature must be %1.</source>
        <translation>Temperatura musi wynosić %1.</translation>
    </message>
</context>
<context>
    <name>XMLHelpers</name>
    <message>
        <location filename="../../src/core/T2_XMLHelpers.cpp" line="+37"/>
        <source>Invalid value for attribute &apos;%1&apos;.</source>
        <translation>Nieprawidłowa wartość atrybutu „%1”.</translation>
    </message>
</context>
</TS>
