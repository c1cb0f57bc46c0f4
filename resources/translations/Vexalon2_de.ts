<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_AboutDialog.ui" line="+26"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens the mail software to send an email to the author.</source>
        <translation>Öffnet das E-Mail-Programm, um dem Autor eine E-Mail zu senden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Website:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shows the web page of the author.</source>
        <translation>Zeigt die Webseite des Autors.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Feedback:</source>
        <translation>Rückmeldung:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens web browser to provide feedback and bug/feature reports</source>
        <translation>Öffnet den Webbrowser für Rückmeldungen, Fehlerberichte und Wünsche</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_AboutDialog.cpp" line="+37"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A software for hygrothermal evaluation of building envelope systems</source>
        <translation>Eine Software zur hygrothermischen Bewertung von Bauteilen der Gebäudehülle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Feedback or bug reports...</source>
        <translation>Rückmeldung oder Fehlerbericht...</translation>
    </message>
</context>
<context>
    <name>AssessmentClimateWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentClimateWidget.cpp" line="+25"/>
        <location line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>AssessmentConditions</name>
    <message>
        <location filename="../../src/core/T2_AssessmentConditions.cpp" line="+88"/>
        <source>temperature of the condensation period</source>
        <translation>Temperatur der Tauperiode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relative humidity of the condensation period</source>
        <translation>relative Luftfeuchte der Tauperiode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>temperature of the evaporation period</source>
        <translation>Temperatur der Verdunstungsperiode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>relative humidity of the evaporation period</source>
        <translation>relative Luftfeuchte der Verdunstungsperiode</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Custom conditions</source>
        <translation>Benutzerdefinierte Randbedingungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Standard DIN 4108-3 from 2001</source>
        <translation>DIN 4108-3 von 2001</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Standard DIN 4108-3 from 2014, 2018 and 2024</source>
        <translation>DIN 4108-3 von 2014, 2018 und 2024</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown condition</source>
        <translation>Unbekannte Randbedingung</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Inside temperature of the condensation period: %1 must be %2.</source>
        <translation>Innentemperatur der Tauperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside relative humidity of the condensation period: %1 must be %2.</source>
        <translation>Relative Luftfeuchte innen in der Tauperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside temperature of the condensation period: %1 must be %2.</source>
        <translation>Außentemperatur der Tauperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside relative humidity of the condensation period: %1 must be %2.</source>
        <translation>Relative Luftfeuchte außen in der Tauperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside temperature of the evaporation period: %1 must be %2.</source>
        <translation>Innentemperatur der Verdunstungsperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside relative humidity of the evaporation period: %1 must be %2.</source>
        <translation>Relative Luftfeuchte innen in der Verdunstungsperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside temperature of the evaporation period: %1 must be %2.</source>
        <translation>Außentemperatur der Verdunstungsperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside relative humidity of the evaporation period: %1 must be %2.</source>
        <translation>Relative Luftfeuchte außen in der Verdunstungsperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Inside temperature of the condensation period: %1 %3 must not be below the outside temperature, %2 %3.</source>
        <translation>Innentemperatur der Tauperiode: %1 %3 darf nicht unter der Außentemperatur von %2 %3 liegen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>infinite (heat transfer coefficient 0)</source>
        <translation>unendlich (Wärmeübergangskoeffizient 0)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Inside surface resistance: %1 must be %2.</source>
        <translation>Innerer Wärmeübergangswiderstand: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outside surface resistance: %1 must be %2.</source>
        <translation>Äußerer Wärmeübergangswiderstand: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A surface resistance of the evaporation period is not finite.</source>
        <translation>Ein Wärmeübergangswiderstand der Verdunstungsperiode ist keine endliche Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length of the condensation period: %1 must be %2.</source>
        <translation>Dauer der Tauperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length of the evaporation period: %1 must be %2.</source>
        <translation>Dauer der Verdunstungsperiode: %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The project file has no inside climate (element &apos;Interior&apos;): the inside values shown are defaults. Set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält kein Innenklima (Element „Interior“): Die angezeigten Innenwerte sind Standardwerte. Legen Sie das Innenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file does not give the inside climate in full (element &apos;Interior&apos;); it lacks: %1. Defaults are shown instead. Set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält das Innenklima nicht vollständig (Element „Interior“); fehlende Werte: %1. Stattdessen werden Standardwerte angezeigt. Legen Sie das Innenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file gives the inside climate %L1 times (element &apos;Interior&apos;); only the last one is shown: check it, then set the inside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält das Innenklima %L1-mal (Element „Interior“); nur das letzte wird angezeigt: Prüfen Sie es und legen Sie dann das Innenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project file has no outside climate (element &apos;Exterior&apos;): the outside values shown are defaults. Set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält kein Außenklima (Element „Exterior“): Die angezeigten Außenwerte sind Standardwerte. Legen Sie das Außenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file does not give the outside climate in full (element &apos;Exterior&apos;); it lacks: %1. Defaults are shown instead. Set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält das Außenklima nicht vollständig (Element „Exterior“); fehlende Werte: %1. Stattdessen werden Standardwerte angezeigt. Legen Sie das Außenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The project file gives the outside climate %L1 times (element &apos;Exterior&apos;); only the last one is shown: check it, then set the outside climate in the climate panel by choosing its preset, even the one already chosen.</source>
        <translation>Die Projektdatei enthält das Außenklima %L1-mal (Element „Exterior“); nur das letzte wird angezeigt: Prüfen Sie es und legen Sie dann das Außenklima im Klimabereich fest, indem Sie seinen Klimadatensatz wählen, auch den bereits gewählten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project file has no period lengths (element &apos;Options&apos;): the lengths shown are defaults. Set them with the assessment standard or as custom conditions.</source>
        <translation>Die Projektdatei enthält keine Periodendauern (Element „Options“): Die angezeigten Dauern sind Standardwerte. Legen Sie sie über das Nachweisverfahren oder als benutzerdefinierte Randbedingungen fest.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file does not give the period lengths in full (element &apos;Options&apos;); it lacks: %1. Defaults are shown instead. Set them with the assessment standard or as custom conditions.</source>
        <translation>Die Projektdatei enthält die Periodendauern nicht vollständig (Element „Options“); fehlende Werte: %1. Stattdessen werden Standardwerte angezeigt. Legen Sie sie über das Nachweisverfahren oder als benutzerdefinierte Randbedingungen fest.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file gives the period lengths %L1 times (element &apos;Options&apos;); only the last ones are shown: check them, then set them with the assessment standard or as custom conditions.</source>
        <translation>Die Projektdatei enthält die Periodendauern %L1-mal (Element „Options“); nur die letzten werden angezeigt: Prüfen Sie sie und legen Sie sie dann über das Nachweisverfahren oder als benutzerdefinierte Randbedingungen fest.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The project file holds %L1 climates (element &apos;Climate&apos;); the values read last are shown: check them, then set the inside and outside climate in the climate panel.</source>
        <translation>Die Projektdatei enthält %L1 Klimata (Element „Climate“); angezeigt werden die zuletzt gelesenen Werte: Prüfen Sie sie und legen Sie dann das Innen- und das Außenklima im Klimabereich fest.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>length of the condensation period</source>
        <translation>Dauer der Tauperiode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>length of the evaporation period</source>
        <translation>Dauer der Verdunstungsperiode</translation>
    </message>
</context>
<context>
    <name>AssessmentTypeWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentTypeWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Assessment Type</source>
        <translation>Nachweisverfahren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select assessment type</source>
        <translation>Nachweisverfahren wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Condensation period in d</source>
        <translation>Tauperiode in d</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Evaporation period in d</source>
        <translation>Verdunstungsperiode in d</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_AssessmentTypeWidget.cpp" line="+90"/>
        <location line="+12"/>
        <source>change of the assessment type</source>
        <translation>Änderung des Nachweisverfahrens</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>change of the condensation period</source>
        <translation>Änderung der Dauer der Tauperiode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the evaporation period</source>
        <translation>Änderung der Dauer der Verdunstungsperiode</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The condensation period must be %1.</source>
        <translation>Die Dauer der Tauperiode muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The evaporation period must be %1.</source>
        <translation>Die Dauer der Verdunstungsperiode muss %1 sein.</translation>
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
        <translation>Ungültige Wasserdampf-Diffusionswiderstandszahl µ %1 des Materials in &lt;a href=&quot;layer-%2&quot;&gt;Schicht %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid thermal conductivity %1 of material in &lt;a href=&quot;layer-%2&quot;&gt;layer %2&lt;/a&gt;.</source>
        <translation>Ungültige Wärmeleitfähigkeit %1 des Materials in &lt;a href=&quot;layer-%2&quot;&gt;Schicht %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Error in Glaser-Calculation.</source>
        <translation>Fehler in der Glaser-Berechnung.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The project file gives the heat-flow direction more than once (element &apos;HeatFlowDirection&apos;): choose upwards, downwards or horizontal in the toolbar.</source>
        <translation>Die Projektdatei enthält die Wärmestromrichtung mehrfach (Element „HeatFlowDirection“): Wählen Sie in der Werkzeugleiste aufwärts, abwärts oder horizontal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project file gives no valid heat-flow direction: choose upwards, downwards or horizontal in the toolbar.</source>
        <translation>Die Projektdatei enthält keine gültige Wärmestromrichtung: Wählen Sie in der Werkzeugleiste aufwärts, abwärts oder horizontal.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+5"/>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>vapour pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>saturation pressure</source>
        <translation>Sättigungsdampfdruck</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>diffusion resistance</source>
        <translation>Diffusionswiderstand</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location line="+33"/>
        <source>condensate mass</source>
        <translation>Tauwassermasse</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+1"/>
        <location line="+39"/>
        <source>moisture content</source>
        <translation>Feuchtegehalt</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The calculation gave a %1 that is no finite number: the input lies beyond what the method can assess.</source>
        <translation>Die Berechnung ergab für %1 keine endliche Zahl: Die Eingabe liegt außerhalb dessen, was das Verfahren bewerten kann.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The calculation gave a figure that is no finite number: the input lies beyond what the method can assess.</source>
        <translation>Die Berechnung ergab einen Wert, der keine endliche Zahl ist: Die Eingabe liegt außerhalb dessen, was das Verfahren bewerten kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculation gave a figure below zero for the %1: the input lies beyond what the method can assess.</source>
        <translation>Die Berechnung ergab für die Größe „%1“ einen Wert unter null: Die Eingabe liegt außerhalb dessen, was das Verfahren bewerten kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>evaporable mass</source>
        <translation>Verdunstungsmasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drying time</source>
        <translation>Austrocknungsdauer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid width %1 of &lt;a href=&quot;layer-%2&quot;&gt;layer %2&lt;/a&gt;.</source>
        <translation>Ungültige Dicke %1 der &lt;a href=&quot;layer-%2&quot;&gt;Schicht %2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Invalid moisture storage values for &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;.</source>
        <translation>Ungültige Feuchtespeicherwerte der &lt;a href=&quot;layer-%1&quot;&gt;Schicht %1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The moisture content at 80 % RH gives a moisture content at 95 % RH above the one at saturation.</source>
        <translation>Der Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. ergibt bei 95&#xa0;%&#xa0;r.&#xa0;F. einen Feuchtegehalt über dem bei Sättigung.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The moisture content of &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt; would exceed its saturation moisture content: the construction cannot be assessed with the extended model.</source>
        <translation>Der Feuchtegehalt der &lt;a href=&quot;layer-%1&quot;&gt;Schicht %1&lt;/a&gt; würde ihren Sättigungsfeuchtegehalt überschreiten: Das Bauteil kann mit dem erweiterten Modell nicht bewertet werden.</translation>
    </message>
    <message>
        <location line="+333"/>
        <source>The search for condensation planes reached its limit before it found an admissible combination: the extended model cannot assess this construction.</source>
        <translation>Die Suche nach Tauwasserebenen hat ihre Grenze erreicht, bevor sie eine zulässige Kombination gefunden hat: das erweiterte Modell kann diese Konstruktion nicht bewerten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>layer %1</source>
        <translation>Schicht %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The extended model cannot find the width of the wet zone in &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;: the vapour flow into it equals what it carries at saturation.</source>
        <translation>Das erweiterte Modell kann die Breite der Feuchtezone in &lt;a href=&quot;layer-%1&quot;&gt;Schicht %1&lt;/a&gt; nicht bestimmen: der Dampfstrom in die Schicht ist so groß wie der, den sie bei Sättigung weiterleitet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The extended model finds no wet zone in &lt;a href=&quot;layer-%1&quot;&gt;layer %1&lt;/a&gt;: the condensation zone it assumed does not reach into the layer.</source>
        <translation>Das erweiterte Modell findet in &lt;a href=&quot;layer-%1&quot;&gt;Schicht %1&lt;/a&gt; keine Feuchtezone: der angenommene Tauwasserbereich reicht nicht in die Schicht hinein.</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>No admissible combination of condensation planes was found: the extended model has no solution.</source>
        <translation>Es wurde keine zulässige Kombination von Tauwasserebenen gefunden: das erweiterte Modell hat keine Lösung.</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Condensation planes can only be searched in constructions of up to %1 layers.</source>
        <translation>Tauwasserebenen können nur in Bauteilen mit bis zu %1 Schichten gesucht werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Condensation forms between %1 and %2, which both take up no liquid water: the extended model cannot hold condensate there.</source>
        <translation>Tauwasser fällt zwischen %1 und %2 aus, die beide kein flüssiges Wasser aufnehmen: das erweiterte Modell kann dort kein Tauwasser speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No admissible combination of condensation planes for the condensation between %1 and %2: the extended model has no solution.</source>
        <translation>Keine zulässige Kombination von Tauwasserebenen für den Tauwasserausfall zwischen %1 und %2: das erweiterte Modell hat keine Lösung.</translation>
    </message>
</context>
<context>
    <name>ClimateEditWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_ClimateEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Climatic Data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select climate data preset:</source>
        <translation>Klimarandbedingungen wählen:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Winter:</source>
        <translation>Winter:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summer:</source>
        <translation>Sommer:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Temperature in [°C]:</source>
        <translation>Temperatur in [°C]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Relative Humidity in [%]:</source>
        <translation>Relative Luftfeuchte in [%]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Surface transfer resistance in [m²K/W]:</source>
        <translation>Wärmeübergangswiderstand in [m²K/W]:</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_ClimateEditWidget.cpp" line="+179"/>
        <source>change of the winter temperature on the %1</source>
        <translation>Änderung der Wintertemperatur auf der %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the summer temperature on the %1</source>
        <translation>Änderung der Sommertemperatur auf der %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>change of the winter relative humidity on the %1</source>
        <translation>Änderung der relativen Luftfeuchte im Winter auf der %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the summer relative humidity on the %1</source>
        <translation>Änderung der relativen Luftfeuchte im Sommer auf der %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>change of the surface resistance on the %1</source>
        <translation>Änderung des Wärmeübergangswiderstands auf der %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>change of the climate preset on the %1</source>
        <translation>Änderung des Klimadatensatzes auf der %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The relative humidity must be %1.</source>
        <translation>Die relative Luftfeuchte muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The surface resistance must be %1.</source>
        <translation>Der Wärmeübergangswiderstand muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m%1K/W</source>
        <translation>m%1K/W</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>warm side</source>
        <translation>warmen Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cold side</source>
        <translation>kalten Seite</translation>
    </message>
</context>
<context>
    <name>ClimateFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameClimate.cpp" line="+44"/>
        <source>Climate at warm side</source>
        <translation>Klima auf der warmen Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Climate at cold side</source>
        <translation>Klima auf der kalten Seite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative Humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Climate Data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winter Climate</source>
        <translation>Winterklima</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Duration of Condensation Period (winter)</source>
        <translation>Dauer der Tauperiode (Winter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration of Evaporation Period (summer)</source>
        <translation>Dauer der Verdunstungsperiode (Sommer)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Summer Climate</source>
        <translation>Sommerklima</translation>
    </message>
</context>
<context>
    <name>CondensateAssessment</name>
    <message>
        <location filename="../../src/core/T2_CondensateAssessment.cpp" line="+140"/>
        <source>DIN 4108-3 verdict on the extended model.</source>
        <translation>Bewertung nach DIN 4108-3 mit dem erweiterten Modell.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this construction.</source>
        <translation>Bewertung nach DIN 4108-3 mit dem Glaser-Verfahren: das erweiterte Modell hat für diese Konstruktion keine Lösung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 verdict on the Glaser method.</source>
        <translation>Bewertung nach DIN 4108-3 mit dem Glaser-Verfahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DIN 4108-3 verdict: condensate forms on a surface.</source>
        <translation>Keine Bewertung nach DIN 4108-3: Tauwasser fällt an einer Oberfläche aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No DIN 4108-3 verdict: the construction cannot be assessed.</source>
        <translation>Keine Bewertung nach DIN 4108-3: die Konstruktion kann nicht bewertet werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>extended model</source>
        <translation>erweitertes Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glaser method</source>
        <translation>Glaser-Verfahren</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>condensate %1</source>
        <translation>Tauwasser %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (layer %2): %3</source>
        <translation>%1 (Schicht %2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the condensate does not dry out</source>
        <translation>das Tauwasser trocknet nicht aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drying time %1</source>
        <translation>Austrocknungsdauer %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 %2: fulfilled</source>
        <translation>%1 %2: erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2: not fulfilled (%3)</source>
        <translation>%1 %2: nicht erfüllt (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The methods disagree: %1; %2.</source>
        <translation>Die Verfahren kommen zu verschiedenen Ergebnissen: %1; %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not fulfilled: %1.</source>
        <translation>Nicht erfüllt: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The hygroscopic filling time (%1 d) is longer than the condensation period (%2 d): the extended model finds no condensate.</source>
        <translation>Die hygroskopische Auffeuchtungszeit (%1 d) ist länger als die Tauperiode (%2 d): Das erweiterte Modell ergibt kein Tauwasser.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The construction has no layers.</source>
        <translation>Das Bauteil hat keine Schichten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The input is not valid.</source>
        <translation>Die Eingabe ist ungültig.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigDialog.cpp" line="+43"/>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Project Info</source>
        <translation>Projektvorgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Print Config</source>
        <translation>Druckvorgaben</translation>
    </message>
</context>
<context>
    <name>ConfigPageGeneral</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageGeneral.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directory for user material database and construction database:</source>
        <translation>Verzeichnis der Benutzer-Material- und Konstruktionsdatenbank:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageGeneral.cpp" line="+39"/>
        <source>Use kg/m%1s%2 as unit for Aw</source>
        <translation>kg/m%1s%2 als Einheit für Aw verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use kg/m%1h%2 as unit for Aw</source>
        <translation>kg/m%1h%2 als Einheit für Aw verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Program without project</source>
        <translation>Programm ohne Projekt starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Program with last recent project</source>
        <translation>Programm mit dem zuletzt geöffneten Projekt starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Construction layer width in [mm]</source>
        <translation>Schichtdicke in [mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [cm]</source>
        <translation>Schichtdicke in [cm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [dm]</source>
        <translation>Schichtdicke in [dm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction layer width in [m]</source>
        <translation>Schichtdicke in [m]</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+4"/>
        <source>Directory not valid.</source>
        <translation>Verzeichnis ungültig.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>A file with this name exists.</source>
        <translation>Es gibt bereits eine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Directory not writable.</source>
        <translation>Verzeichnis nicht beschreibbar.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The given text cannot be used as directory.</source>
        <translation>Der Text kann nicht als Verzeichnis verwendet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The material database cannot be stored here.</source>
        <translation>Die Materialdatenbank kann hier nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User material directory</source>
        <translation>Verzeichnis der Benutzermaterialien</translation>
    </message>
</context>
<context>
    <name>ConfigPageProjectInformation</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPageProjectInformation.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings below are transfered into newly created projects. To edit the project information of the current project, use the project information editor available from the edit menu.</source>
        <translation>Die folgenden Einstellungen werden in neu angelegte Projekte übernommen. Die Projektangaben des aktuellen Projekts bearbeiten Sie mit dem Editor für Projektangaben im Menü Bearbeiten.</translation>
    </message>
</context>
<context>
    <name>ConfigPrintDefaults</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPrintDefaults.ui" line="+26"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>General Appearance</source>
        <translation>Allgemeines Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Seitenzahlen in der Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project information</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Logo</source>
        <translation>Benutzerlogo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Input Data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Material data</source>
        <translation>Materialdaten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Surface Resistance</source>
        <translation>Wärmeübergangswiderstände</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature and moisture profiles</source>
        <translation>Temperatur- und Feuchteverlauf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vapour pressure profiles</source>
        <translation>Dampfdruckverlauf</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DIN 4108-3 (Glaser) - Summary</source>
        <translation>DIN 4108-3 (Glaser) – Zusammenfassung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Resistances and µ values</source>
        <translation>Widerstände und µ-Werte</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>DIN 68800-2 Drying Reserve</source>
        <translation>Trocknungsreserve nach DIN 68800-2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>DIN 4108-3 Criteria</source>
        <translation>Kriterien nach DIN 4108-3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Final Remarks</source>
        <translation>Schlussbemerkungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Final Remarks</source>
        <translation>Schlussbemerkungen drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of first order.</source>
        <translation>Überschrift erster Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H1</source>
        <translation>Ü1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of second order.</source>
        <translation>Überschrift zweiter Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H2</source>
        <translation>Ü2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Header of third order.</source>
        <translation>Überschrift dritter Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H3</source>
        <translation>Ü3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Italic font.</source>
        <translation>Kursive Schrift.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It</source>
        <translation>K</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bold font.</source>
        <translation>Fette Schrift.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Underline.</source>
        <translation>Unterstrichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please enter your final remarksr here!</source>
        <translation>Bitte geben Sie hier Ihre Schlussbemerkungen ein!</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConfigPrintDefaults.cpp" line="+78"/>
        <source>Construction kind for test of minimum thermal resistance
according to DIN 4108-2, table 3</source>
        <translation>Bauteilart für den Nachweis des Mindestwärmeschutzes
nach DIN 4108-2 Tabelle 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Results - Summary</source>
        <translation>Ergebnisse %1 – Zusammenfassung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Results - Detailed Table</source>
        <translation>Ergebnisse %1 – ausführliche Tabelle</translation>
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
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ConstructionDatabaseTableModel</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseTableModel.cpp" line="+62"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warm side
Layer 1</source>
        <translation>Warme Seite
Schicht 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cold side
Layer %1</source>
        <translation>Kalte Seite
Schicht %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Layer %1</source>
        <translation>
Schicht %1</translation>
    </message>
</context>
<context>
    <name>ConstructionDatabaseWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction list</source>
        <translation>Konstruktionsliste</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Add Construction to Database.</source>
        <translation>Konstruktion zur Datenbank hinzufügen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Construction ...</source>
        <translation>Konstruktion hinzufügen ...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Remove Construction from Database.</source>
        <translation>Konstruktion aus der Datenbank entfernen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Construction</source>
        <translation>Konstruktion entfernen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy Construction in order to create a new one.</source>
        <translation>Konstruktion kopieren, um eine neue anzulegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+149"/>
        <source>Copy construction</source>
        <translation>Konstruktion kopieren</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Edit selected Construction.</source>
        <translation>Gewählte Konstruktion bearbeiten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Construction ...</source>
        <translation>Konstruktion bearbeiten ...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Import external construction database</source>
        <translation>Externe Konstruktionsdatenbank importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Selected Construction: </source>
        <translation>Gewählte Konstruktion: </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.cpp" line="+56"/>
        <location line="+47"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>View and Notes</source>
        <translation>Ansicht und Notizen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Add construction</source>
        <translation>Konstruktion hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a new construction to the list.</source>
        <translation>Eine neue Konstruktion zur Liste hinzufügen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Construction</source>
        <translation>Konstruktion löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected construction from list.</source>
        <translation>Gewählte Konstruktion aus der Liste löschen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit construction</source>
        <translation>Konstruktion bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit selected constrcution.</source>
        <translation>Gewählte Konstruktion bearbeiten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy selected construction to a new one.</source>
        <translation>Gewählte Konstruktion in eine neue kopieren.</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionDatabaseWidget.cpp" line="+13"/>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Select file with construction database.</source>
        <translation>Datei mit der Konstruktionsdatenbank wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction database (*.constr)</source>
        <translation>Bauteildatenbank (*.constr)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Construction read error.</source>
        <translation>Fehler beim Lesen der Konstruktionen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No constructions could be read from file &apos;%1&apos;.
The file is empty, damaged or not a construction database.</source>
        <translation>Aus der Datei „%1“ konnten keine Konstruktionen gelesen werden.
Die Datei ist leer, beschädigt oder keine Konstruktionsdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No constructions could be read from file &apos;%1&apos;.</source>
        <translation>Aus der Datei „%1“ konnten keine Konstruktionen gelesen werden.</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Material Properties</source>
        <translation>Materialkennwerte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>d - layer thickness, </source>
        <translation>d – Schichtdicke, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;lambda; - design value of thermal conductivity, </source>
        <translation>&amp;lambda; – Bemessungswert der Wärmeleitfähigkeit, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;mu; - vapour diffusion resistance factor, </source>
        <translation>&amp;mu; – Wasserdampf-Diffusionswiderstandszahl, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w&lt;sub&gt;80&lt;/sub&gt;/w&lt;sub&gt;sat&lt;/sub&gt; - %1, </source>
        <translation>w&lt;sub&gt;80&lt;/sub&gt;/w&lt;sub&gt;sat&lt;/sub&gt; – %1, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>moisture content at 80&amp;nbsp;% RH or at saturation</source>
        <translation>Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. bzw. bei Sättigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&lt;sub&gt;w&lt;/sub&gt; - %1, </source>
        <translation>A&lt;sub&gt;w&lt;/sub&gt; – %1, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>water uptake coefficient</source>
        <translation>Wasseraufnahmekoeffizient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>layers from left to right</source>
        <translation>Schichten von links nach rechts</translation>
    </message>
</context>
<context>
    <name>ConstructionList</name>
    <message>
        <location filename="../../src/core/T2_ConstructionList.cpp" line="+128"/>
        <source>example construction</source>
        <translation>Beispielbauteil</translation>
    </message>
</context>
<context>
    <name>ConstructionNameInputDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ConstructionNameInputDialog.ui" line="+14"/>
        <source>Construction Name and Notes</source>
        <translation>Name und Notizen der Konstruktion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction Name</source>
        <translation>Name der Konstruktion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes</source>
        <translation>Notizen</translation>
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
        <translation>Die aktuelle Berechnung verwendet als Grenze für kapillar nicht wasseraufnahmefähige Baustoffe nicht denselben Wasseraufnahmekoeffizienten </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as the standard DIN 4108-3 from 2014, 2018 or 2024.&lt;br/&gt;</source>
        <translation>wie DIN 4108-3 von 2014, 2018 oder 2024.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used value: %1 %2.&lt;br/&gt;</source>
        <translation>Verwendeter Wert: %1 %2.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This limit is applied with the extended moisture-storage model, which is not a transient simulation after DIN EN 15026, the standard&apos;s alternative to the Glaser method.</source>
        <translation>Diese Grenze wird mit dem erweiterten Feuchtespeichermodell angewandt; es ist keine instationäre Simulation nach DIN EN 15026, die die Norm als Alternative zum Glaser-Verfahren vorsieht.</translation>
    </message>
</context>
<context>
    <name>DINCriteriaSettings</name>
    <message>
        <location filename="../../src/gui/widgets/T2_DINCriteriaSettings.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Einstellungen für die Nachweisgrenzen nach DIN 4108-3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DIN 4108-3 2018 and 2024</source>
        <translation>DIN 4108-3 2018 und 2024</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aw value for non capillar material</source>
        <translation>Aw-Wert für kapillar nicht wasseraufnahmefähige Baustoffe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Aw value for capillar active material</source>
        <translation>Aw-Wert für kapillar wasseraufnahmefähige Baustoffe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check one or both sides of a condensation plane</source>
        <translation>Eine oder beide Seiten einer Tauwasserebene prüfen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>One side check</source>
        <translation>Einseitige Prüfung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two side check</source>
        <translation>Beidseitige Prüfung</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_DINCriteriaSettings.cpp" line="+130"/>
        <source>The Aw value cannot be &lt; 0.</source>
        <translation>Der Aw-Wert darf nicht &lt; 0 sein.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <location filename="../../src/core/T2_DatabaseFile.cpp" line="+69"/>
        <source>Found when the program read the file: %1</source>
        <translation>Festgestellt, als das Programm die Datei las: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found when your changes were to be saved: %1</source>
        <translation>Festgestellt, als Ihre Änderungen gespeichert werden sollten: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It is a symbolic link to &apos;%1&apos;, which does not exist.</source>
        <translation>Es ist eine symbolische Verknüpfung auf „%1“; das Ziel existiert nicht.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It was left by a copy of the program that no longer runs, and the program cannot remove it.</source>
        <translation>Sie wurde von einer Kopie des Programms hinterlassen, die nicht mehr läuft, und das Programm kann sie nicht entfernen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lock file &apos;%1&apos; cannot be used. %2 Remove it when no other copy of the program is running.</source>
        <translation>Die Sperrdatei „%1“ kann nicht verwendet werden. %2 Entfernen Sie sie, wenn keine andere Kopie des Programms läuft.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The database file &apos;%1&apos; was not read. %2 It will not be overwritten.</source>
        <translation>Die Datenbankdatei „%1“ wurde nicht gelesen. %2 Sie wird nicht überschrieben.</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. It could not be copied aside and will not be overwritten.</source>
        <translation>
            <numerusform>Die Datenbankdatei „%1“ ist beschädigt oder wurde von einer neueren Programmversion geschrieben; %Ln Eintrag konnte gelesen werden. Sie konnte nicht beiseitekopiert werden und wird nicht überschrieben.</numerusform>
            <numerusform>Die Datenbankdatei „%1“ ist beschädigt oder wurde von einer neueren Programmversion geschrieben; %Ln Einträge konnten gelesen werden. Sie konnte nicht beiseitekopiert werden und wird nicht überschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is damaged or was written by a newer version of the program, and it could not be copied aside.</source>
        <translation>Sie ist beschädigt oder wurde von einer neueren Programmversion geschrieben und konnte nicht beiseitekopiert werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. The original file was kept as &apos;%2&apos;.</source>
        <translation>
            <numerusform>Die Datenbankdatei „%1“ ist beschädigt oder wurde von einer neueren Programmversion geschrieben; %Ln Eintrag konnte gelesen werden. Die ursprüngliche Datei wurde als „%2“ aufbewahrt.</numerusform>
            <numerusform>Die Datenbankdatei „%1“ ist beschädigt oder wurde von einer neueren Programmversion geschrieben; %Ln Einträge konnten gelesen werden. Die ursprüngliche Datei wurde als „%2“ aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-113"/>
        <source>Another running copy of the program was saving the file and did not finish within %L1 seconds.</source>
        <translation>Eine andere laufende Kopie des Programms speicherte die Datei und war nicht innerhalb von %L1 Sekunden fertig.</translation>
    </message>
</context>
<context>
    <name>DatabaseMerge</name>
    <message>
        <location filename="../../src/core/T2_DatabaseMerge.cpp" line="+208"/>
        <source>Another running copy of the program has saved the database file &apos;%1&apos; since it was read. Both copies changed or removed these entries; every changed version was kept, so an entry may now be listed twice:
%2</source>
        <translation>Eine andere laufende Kopie des Programms hat die Datenbankdatei „%1“ gespeichert, seit sie gelesen wurde. Beide Kopien haben diese Einträge geändert oder entfernt; jede geänderte Fassung wurde behalten, daher kann ein Eintrag jetzt doppelt aufgeführt sein:
%2</translation>
    </message>
</context>
<context>
    <name>DiagramView</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramView.cpp" line="+181"/>
        <source>Save SVG</source>
        <translation>SVG speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG files (*.svg)</source>
        <translation>SVG-Dateien (*.svg)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be written to &apos;%1&apos;.</source>
        <translation>Die Zeichnung konnte nicht in „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DisclaimerFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameDiagram.cpp" line="+22"/>
        <source>No moisture profile: the extended model has no solution for this construction.</source>
        <translation>Kein Feuchteverlauf: Das erweiterte Modell hat für dieses Bauteil keine Lösung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No moisture profile: the extended model computed none for this construction.</source>
        <translation>Kein Feuchteverlauf: Das erweiterte Modell hat für dieses Bauteil keinen berechnet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature and Vapour Pressure Profile</source>
        <translation>Temperatur- und Dampfdruckverlauf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature and Moisture Profile</source>
        <translation>Temperatur- und Feuchteverlauf</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No diagram: the construction was not calculated.</source>
        <translation>Kein Diagramm: Das Bauteil wurde nicht berechnet.</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Condensate (overhygroscopic moisture content) dark blue.</source>
        <translation>Tauwasser (überhygroskopischer Feuchtegehalt) dunkelblau.</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameHeader.cpp" line="+40"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameResistance.cpp" line="+45"/>
        <source>Layer / Material</source>
        <translation>Schicht / Material</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sum of resistances (moisture dependent)</source>
        <translation>Summe der Widerstände (feuchteabhängig)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Total thermal resistance (moisture dependent):</source>
        <translation>Wärmedurchgangswiderstand (feuchteabhängig):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thermal transmittance (U-value, moisture dependent):</source>
        <translation>Wärmedurchgangskoeffizient (feuchteabhängig):</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Thermal, Vapour Diffusion and Liquid Transport Resistances</source>
        <translation>Wärmedurchlass-, Wasserdampfdiffusions- und Flüssigtransportwiderstände</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../src/core/T2_Document.cpp" line="+87"/>
        <location line="+1"/>
        <source>Error reading parameter &apos;RO_Left&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „RO_Left“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Error reading parameter &apos;RO_Right&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „RO_Right“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;wintertime&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „wintertime“!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading parameter &apos;summertime&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „summertime“!</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>File is not a Vexalon 2 Pro project file.</source>
        <translation>Die Datei ist keine Projektdatei von Vexalon 2 Pro.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The project was saved by a newer version of the program (file version %1); this version cannot read it.</source>
        <translation>Das Projekt wurde mit einer neueren Programmversion gespeichert (Dateiversion %1); diese Version kann es nicht lesen.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keyword &apos;FileVersion&apos; missing!</source>
        <translation>Schlüsselwort „FileVersion“ fehlt!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading project file &apos;%1&apos;
</source>
        <translation>Fehler beim Lesen der Projektdatei „%1“
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Error reading project file.
</source>
        <translation>Fehler beim Lesen der Projektdatei.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Block start &apos;{&apos; missing!</source>
        <translation>Blockanfang „{“ fehlt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block start &apos;{&apos; missing for climatelist!</source>
        <translation>Blockanfang „{“ für die Klimaliste fehlt!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Block start &apos;{&apos; missing for wall data!</source>
        <translation>Blockanfang „{“ für die Wanddaten fehlt!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Block start &apos;{&apos; missing for remarks!</source>
        <translation>Blockanfang „{“ für die Bemerkungen fehlt!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid keyword &apos;%1&apos; in project file!</source>
        <translation>Ungültiges Schlüsselwort „%1“ in der Projektdatei!</translation>
    </message>
</context>
<context>
    <name>DryingReserveSettings</name>
    <message>
        <location filename="../../src/gui/widgets/T2_DryingReserveSettings.ui" line="+12"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drying potential according to DIN 68800-2</source>
        <translation>Trocknungsreserve nach DIN 68800-2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No drying reserve</source>
        <translation>Keine Trocknungsreserve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drying reserve for ceilings and walls</source>
        <translation>Trocknungsreserve für Decken und Wände</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drying reserve for roofs</source>
        <translation>Trocknungsreserve für Dächer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Custom drying reserve</source>
        <translation>Benutzerdefinierte Trocknungsreserve</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In case of no condensation a drying reserve cannot be applied.</source>
        <translation>Ohne Tauwasserausfall kann keine Trocknungsreserve angesetzt werden.</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_DryingReserveSettings.cpp" line="+92"/>
        <source>The drying reserve cannot be &lt; 0.</source>
        <translation>Die Trocknungsreserve darf nicht &lt; 0 sein.</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../../src/core/T2_FileAccess.cpp" line="+24"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have no permission to read the file.</source>
        <translation>Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file name is a symbolic link that leads back to itself.</source>
        <translation>Der Dateiname ist eine symbolische Verknüpfung, die auf sich selbst zurückführt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file name is too long for the file system.</source>
        <translation>Der Dateiname ist für das Dateisystem zu lang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be opened (system error %1).</source>
        <translation>Die Datei kann nicht geöffnet werden (Systemfehler %1).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>It is a folder, a pipe or a device, not a regular file.</source>
        <translation>Es ist ein Ordner, eine Pipe oder ein Gerät, keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %L1 MB, more than the program reads.</source>
        <translation>Die Datei ist größer als %L1 MB, mehr als das Programm liest.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file would be %L1 MB, larger than the %L2 MB that the program can read again, so nothing was written. Shorten long texts or remove entries.</source>
        <translation>Die Datei wäre %L1 MB groß, größer als die %L2 MB, die das Programm wieder lesen kann; daher wurde nichts geschrieben. Kürzen Sie lange Texte oder entfernen Sie Einträge.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The file name is a symbolic link to &apos;%1&apos;, whose folder does not exist.</source>
        <translation>Der Dateiname ist eine symbolische Verknüpfung auf „%1“; der Zielordner existiert nicht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is write-protected: you have no permission to change it.</source>
        <translation>Die Datei ist schreibgeschützt: Sie haben keine Berechtigung, sie zu ändern.</translation>
    </message>
</context>
<context>
    <name>FooterFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameFooter.cpp" line="+47"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>GlaserFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameGlaser.cpp" line="+28"/>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interior climate (left)</source>
        <translation>Innenklima (links)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outdoor climate (right)</source>
        <translation>Außenklima (rechts)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results according to DIN 4108-3 (Glaser method)</source>
        <translation>Ergebnisse nach DIN 4108-3 (Glaser-Verfahren)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Condensation Period (Winter)</source>
        <translation>Tauperiode (Winter)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Condensation mass (according to Glaser)</source>
        <translation>Tauwassermasse (nach Glaser)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Evaporation Period (Summer)</source>
        <translation>Verdunstungsperiode (Sommer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Potential drying mass</source>
        <translation>Mögliche Verdunstungsmasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration of drying (according to Glaser)</source>
        <translation>Austrocknungsdauer (nach Glaser)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no drying</source>
        <translation>keine Austrocknung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 by the Glaser method</source>
        <translation>DIN 4108-3 nach dem Glaser-Verfahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fulfilled</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not fulfilled</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation zone</source>
        <translation>Tauwasserbereich</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <location filename="../../src/core/T2_Globals.cpp" line="+83"/>
        <source>No program to show PDF files is installed. Install a PDF viewer, or open the manual yourself:
%1</source>
        <translation>Es ist kein Programm zum Anzeigen von PDF-Dateien installiert. Installieren Sie einen PDF-Betrachter oder öffnen Sie das Handbuch selbst:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help file error</source>
        <translation>Fehler bei der Hilfedatei</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The help file cannot be found on location:
%1</source>
        <translation>Die Hilfedatei wurde an folgendem Ort nicht gefunden:
%1</translation>
    </message>
</context>
<context>
    <name>HTMLTextFormatWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_HTMLTextFormatWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H1</source>
        <translation>Ü1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>H2</source>
        <translation>Ü2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H3</source>
        <translation>Ü3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>H4</source>
        <translation>Ü4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>S</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>InputData</name>
    <message>
        <location filename="../../src/core/T2_InputData.cpp" line="+29"/>
        <source>The construction has more than %L1 layers, more than any construction has: the file is damaged.</source>
        <translation>Die Konstruktion hat mehr als %L1 Schichten, mehr als jede Konstruktion hat: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Layers %1 and %2 have the same index %3 in the project file, so their order is uncertain: check it, then move or change a layer to confirm it.</source>
        <translation>Die Schichten %1 und %2 haben in der Projektdatei denselben Index %3, daher ist ihre Reihenfolge unsicher: Prüfen Sie sie und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layers %1 to %2 have the same index %3 in the project file, so their order is uncertain: check it, then move or change a layer to confirm it.</source>
        <translation>Die Schichten %1 bis %2 haben in der Projektdatei denselben Index %3, daher ist ihre Reihenfolge unsicher: Prüfen Sie sie und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Illegal keyword &apos;%1&apos;</source>
        <translation>Unzulässiges Schlüsselwort „%1“</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error reading parameter &apos;Temperatur&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „Temperatur“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;RelHum&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „RelHum“!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Layer %1 has the negative index %2 in the project file, so its place is uncertain: check the order of the layers, then move or change a layer to confirm it.</source>
        <translation>Die Schicht %1 hat in der Projektdatei den negativen Index %2, daher ist ihre Lage unsicher: Prüfen Sie die Reihenfolge der Schichten und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer %1 has no material in the project file (element &apos;Material&apos;) but the unknown element &apos;%2&apos;: check its material, then change the layer to confirm it.</source>
        <translation>Die Schicht %1 hat in der Projektdatei kein Material (Element „Material“), sondern das unbekannte Element „%2“: Prüfen Sie ihr Material und ändern Sie dann die Schicht, um es zu bestätigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layer %1 has %2 materials in the project file (element &apos;Material&apos;); only the last one is shown: check it, then change the layer to confirm it.</source>
        <translation>Die Schicht %1 hat in der Projektdatei %2 Materialien (Element „Material“); nur das letzte wird angezeigt: Prüfen Sie es und ändern Sie dann die Schicht, um es zu bestätigen.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Layer %1 &apos;%2&apos;: </source>
        <translation>Schicht %1 &apos;%2&apos;: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the width %1 m must be %2.</source>
        <translation>Die Dicke %1 m muss %2 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the material needs a name.</source>
        <translation>Das Material braucht einen Namen.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>the thermal conductivity %1 W/mK must be %2.</source>
        <translation>Die Wärmeleitfähigkeit %1 W/mK muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the vapour diffusion resistance factor %1 must be %2.</source>
        <translation>Die Wasserdampf-Diffusionswiderstandszahl %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the water absorption coefficient %1 kg/m²s½ must be %2.</source>
        <translation>Der Wasseraufnahmekoeffizient %1 kg/m²s½ muss %2 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the moisture content at 80 % RH %1 must be %2.</source>
        <translation>Der Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the moisture content at saturation %1 must be %2.</source>
        <translation>Der Feuchtegehalt bei Sättigung %1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the moisture content at 80 % RH %1 must be below the one at saturation, %2.</source>
        <translation>Der Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. %1 muss unter dem bei Sättigung, %2, liegen.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>the density %1 kg/m³ must be %2.</source>
        <translation>Die Rohdichte %1 kg/m³ muss %2 sein.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the material has no category.</source>
        <translation>Dem Material ist keine Kategorie zugeordnet.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The project file holds %L1 constructions; only the last one is shown: check its layers, then move or change a layer to confirm them.</source>
        <translation>Die Projektdatei enthält %L1 Konstruktionen; nur die letzte wird angezeigt: Prüfen Sie ihre Schichten und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The construction in the project file holds the unknown element &apos;%1&apos; where a layer is expected, so a layer may be missing: check the layers, then move or change a layer to confirm them.</source>
        <translation>Die Konstruktion in der Projektdatei enthält das unbekannte Element „%1“, wo eine Schicht erwartet wird; daher fehlt möglicherweise eine Schicht: Prüfen Sie die Schichten und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The layer indices in the project file contradict the order of the layers in the file; the layers are shown by their indices, which is uncertain: check the order, then move or change a layer to confirm it.</source>
        <translation>Die Schichtindizes in der Projektdatei widersprechen der Reihenfolge der Schichten in der Datei; die Schichten werden nach ihren Indizes angezeigt, was unsicher ist: Prüfen Sie die Reihenfolge und verschieben oder ändern Sie dann eine Schicht, um sie zu bestätigen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>More than four climate conditions!</source>
        <translation>Mehr als vier Klimarandbedingungen!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid keyword &apos;%1&apos;</source>
        <translation>Ungültiges Schlüsselwort „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error reading climate condition!</source>
        <translation>Fehler beim Lesen einer Klimarandbedingung!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four climate conditions are required!</source>
        <translation>Vier Klimarandbedingungen sind erforderlich!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Block start &apos;{&apos; missing!</source>
        <translation>Blockanfang „{“ fehlt!</translation>
    </message>
</context>
<context>
    <name>KeywordLine</name>
    <message>
        <location filename="../../src/core/T2_KeywordLines.cpp" line="+31"/>
        <source>Line %1 is longer than %L2 characters: the file is damaged or of another kind.</source>
        <translation>Zeile %1 ist länger als %L2 Zeichen: Die Datei ist beschädigt oder von anderer Art.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The file ends inside the block &apos;%1&apos; that begins in line %2: it is cut short or damaged.</source>
        <translation>Die Datei endet innerhalb des Blocks „%1“, der in Zeile %2 beginnt: Sie ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>There is not enough memory to read the file.</source>
        <translation>Es ist nicht genug Arbeitsspeicher vorhanden, um die Datei zu lesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be read: it is damaged.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionGraphicsSceneBase</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionGraphicsSceneBase.cpp" line="+421"/>
        <source>Layer widths in [%1]</source>
        <translation>Schichtdicken in [%1]</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionView</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionView.cpp" line="+268"/>
        <source>Construction Sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
</context>
<context>
    <name>Loom::ConstructionViewWidget</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_ConstructionViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Assign material</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assign material to the selected layer</source>
        <translation>Der gewählten Schicht ein Material zuweisen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer left from selected one</source>
        <translation>Eine neue Schicht links der gewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer right from selected one</source>
        <translation>Eine neue Schicht rechts der gewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove selected layer</source>
        <translation>Gewählte Schicht entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer left</source>
        <translation>Schicht nach links</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to left</source>
        <translation>Gewählte Schicht nach links verschieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer right</source>
        <translation>Schicht nach rechts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to right</source>
        <translation>Gewählte Schicht nach rechts verschieben</translation>
    </message>
</context>
<context>
    <name>Loom::MaterialDatabaseSelectionWidget</name>
    <message>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category Filter</source>
        <translation>Kategoriefilter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material Name Filter</source>
        <translation>Filter Materialname</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Producer Filter</source>
        <translation>Filter Hersteller</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data source filter</source>
        <translation>Filter Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment filter</source>
        <translation>Filter Kommentar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selected Material:</source>
        <translation>Gewähltes Material:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.cpp" line="+346"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <location filename="../../externals/Loom/src/Loom_MaterialDatabaseSelectionWidget.cpp" line="-232"/>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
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
        <translation>JPG-Bild (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Svg file (*.svg)</source>
        <translation>SVG-Datei (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Png file (*.png)</source>
        <translation>PNG-Datei (*.png)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Show/hide main toolbar</source>
        <translation>Hauptwerkzeugleiste ein-/ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows/hides the main toolbar</source>
        <translation>Blendet die Hauptwerkzeugleiste ein oder aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show/hide diagram toolbar</source>
        <translation>Diagrammwerkzeugleiste ein-/ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows/hides the diagram toolbar</source>
        <translation>Blendet die Diagrammwerkzeugleiste ein oder aus</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Visit %1...</source>
        <translation>%1 besuchen...</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Construction not added</source>
        <translation>Konstruktion nicht hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The construction database already holds a construction equal to this one: &apos;%1&apos;, with the layers %2.

Constructions with the same name, notes and materials count as equal whatever their layer widths, so this one was not added. To store it as well, give it another name.</source>
        <translation>Die Konstruktionsdatenbank enthält bereits eine Konstruktion, die dieser gleicht: „%1“ mit den Schichten %2.

Konstruktionen mit gleichem Namen, gleichen Notizen und gleichen Materialien gelten unabhängig von ihren Schichtdicken als gleich; diese wurde deshalb nicht hinzugefügt. Um sie zusätzlich zu speichern, geben Sie ihr einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>&lt;p&gt;&lt;b&gt;No project is open.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Create a new project with &lt;i&gt;%1&lt;/i&gt; or open a saved one with &lt;i&gt;%2&lt;/i&gt;, both in the menu &lt;i&gt;%3&lt;/i&gt; and on the tool bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Es ist kein Projekt geöffnet.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Legen Sie mit &lt;i&gt;%1&lt;/i&gt; ein neues Projekt an oder öffnen Sie mit &lt;i&gt;%2&lt;/i&gt; ein gespeichertes, beides im Menü &lt;i&gt;%3&lt;/i&gt; und in der Werkzeugleiste.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Opens a webbrowser and loads the webpage %1.</source>
        <translation>Öffnet einen Webbrowser und lädt die Webseite %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>A software for hygrothermal evaluation of building envelope systems</source>
        <translation>Eine Software zur hygrothermischen Bewertung von Bauteilen der Gebäudehülle</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>unnamed.%1</source>
        <translation>unbenannt.%1</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Save project before closing</source>
        <translation>Projekt vor dem Schließen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to save the project before closing it?</source>
        <translation>Möchten Sie das Projekt vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Error loading project file</source>
        <translation>Fehler beim Laden der Projektdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file &apos;%1&apos; could not be read.</source>
        <translation>Die Projektdatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Values outside the limits</source>
        <translation>Werte außerhalb der Grenzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project was opened, but it cannot be calculated until these values are corrected.</source>
        <translation>Das Projekt wurde geöffnet, kann aber erst berechnet werden, wenn diese Werte korrigiert sind.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>These values cannot be changed in the layer panel. Choose the layer&apos;s material again with &apos;%1&apos;, or correct it in &apos;%2&apos; and then choose it:</source>
        <translation>Diese Werte lassen sich im Schichtbereich nicht ändern. Wählen Sie das Material der Schicht mit „%1“ erneut, oder korrigieren Sie es unter „%2“ und wählen Sie es dann:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These values have no field. Choosing a DIN 4108-3 standard as the assessment type in the climate panel sets them:</source>
        <translation>Für diese Werte gibt es kein Feld. Die Wahl einer Norm DIN 4108-3 als Nachweisverfahren im Klimabereich setzt sie neu:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correct these in the layer and climate panels:</source>
        <translation>Korrigieren Sie diese in den Schicht- und Klimabereichen:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 Projects (*.%2)</source>
        <translation>%1-Projekte (*.%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>;;First-edition projects (*.%1);;All files (*.*)</source>
        <translation>;;Projekte der ersten Ausgabe (*.%1);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select %1 project file</source>
        <translation>%1-Projektdatei wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error #4: File not found</source>
        <translation>Fehler Nr. 4: Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be found or does not exist.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden oder existiert nicht.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Error #5: File not found</source>
        <translation>Fehler Nr. 5: Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be found or does not exist.
%2</source>
        <translation>Die Datei „%1“ wurde nicht gefunden oder existiert nicht.
%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove this file from list?</source>
        <translation>Diese Datei aus der Liste entfernen?</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error #3: Saving failed</source>
        <translation>Fehler Nr. 3: Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be saved as &apos;%1&apos;.</source>
        <translation>Das Projekt konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Specify %1 project file</source>
        <translation>%1-Projektdatei angeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2 project (*.%1)</source>
        <translation>%2-Projekt (*.%1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The project was opened from &apos;%1&apos; and is saved as &apos;%2&apos;.
&apos;%2&apos; already exists. Do you want to replace it?</source>
        <translation>Das Projekt wurde aus „%1“ geöffnet und wird als „%2“ gespeichert.
„%2“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>change of the material of layer %L1</source>
        <translation>Änderung des Materials der Schicht %L1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Too many layers</source>
        <translation>Zu viele Schichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A construction can have at most %L1 layers.</source>
        <translation>Eine Konstruktion kann höchstens %L1 Schichten haben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>insertion of a construction left of layer %L1</source>
        <translation>Einfügen einer Konstruktion links von Schicht %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>insertion of a construction right of layer %L1</source>
        <translation>Einfügen einer Konstruktion rechts von Schicht %L1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>insertion of a layer left of layer %L1</source>
        <translation>Einfügen einer Schicht links von Schicht %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>insertion of a layer right of layer %L1</source>
        <translation>Einfügen einer Schicht rechts von Schicht %L1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>removal of layer %L1</source>
        <translation>Entfernen der Schicht %L1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>move of layer %L1 to the left</source>
        <translation>Verschieben der Schicht %L1 nach links</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>move of layer %L1 to the right</source>
        <translation>Verschieben der Schicht %L1 nach rechts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>change to heat flow upwards</source>
        <translation>Änderung auf Wärmestrom nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change to heat flow downwards</source>
        <translation>Änderung auf Wärmestrom nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change to horizontal heat flow</source>
        <translation>Änderung auf horizontalen Wärmestrom</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please restart the software to activate the new language!</source>
        <translation>Bitte starten Sie das Programm neu, um die neue Sprache zu aktivieren!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Could not launch external program</source>
        <translation>Externes Programm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t start the &lt;b&gt;qtconfig&lt;/b&gt; application. Make sure it is in your application search path!</source>
        <translation>Das Programm &lt;b&gt;qtconfig&lt;/b&gt; konnte nicht gestartet werden. Stellen Sie sicher, dass es im Suchpfad liegt!</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_MainWindow.ui" line="+7"/>
        <source>Vexalon 2 Pro</source>
        <translation>Vexalon 2 Pro</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Language</source>
        <translation>Programmsprache</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Main toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Diagram toolbar</source>
        <translation>Diagrammwerkzeugleiste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New project...</source>
        <translation>Neues Projekt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creates a new project.</source>
        <translation>Legt ein neues Projekt an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a project.</source>
        <translation>Öffnet ein Projekt.</translation>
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
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the current project.</source>
        <translation>Speichert das aktuelle Projekt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project as...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the current project under a new name.</source>
        <translation>Speichert das aktuelle Projekt unter einem neuen Namen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prints the report.</source>
        <translation>Druckt den Bericht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the program help.</source>
        <translation>Öffnet die Programmhilfe.</translation>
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
        <translation>Über %1 ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the About dialog.</source>
        <translation>Öffnet den Dialog „Über“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Qt...</source>
        <translation>Über Qt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Qt About dialog.</source>
        <translation>Öffnet den Qt-Dialog „Über“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visit web page...</source>
        <translation>Webseite besuchen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the configuration dialog.</source>
        <translation>Öffnet den Einstellungsdialog.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent projects</source>
        <translation>Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows list of recently used projects.</source>
        <translation>Zeigt die Liste der zuletzt verwendeten Projekte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show moisture content profile</source>
        <translation>Feuchteverlauf anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show moisture content</source>
        <translation>Feuchtegehalt anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggles display of vapour pressure profile or moisture content profile</source>
        <translation>Wechselt zwischen Dampfdruckverlauf und Feuchteverlauf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use hatching</source>
        <translation>Schraffur verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggles display of hatched material layers.</source>
        <translation>Schaltet die Schraffur der Materialschichten ein oder aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt User Interface Configuration...</source>
        <translation>Qt-Oberflächenkonfiguration...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Qt User Interface Configuration tool</source>
        <translation>Öffnet das Qt-Werkzeug zur Konfiguration der Oberfläche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Material...</source>
        <translation>Material wählen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>= Mat</source>
        <translation>= Mat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the material database dialog to select a material for this layer.</source>
        <translation>Öffnet die Materialdatenbank, um ein Material für diese Schicht zu wählen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Material Database...</source>
        <translation>Materialdatenbank bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the Database Dialog for viewing and editing material or construction data</source>
        <translation>Öffnet den Datenbankdialog zum Ansehen und Bearbeiten von Material- oder Konstruktionsdaten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add layer to the left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Left</source>
        <translation>+ Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds a new layer or construction to the left of the currently selected layer.</source>
        <translation>Fügt links der gewählten Schicht eine neue Schicht oder Konstruktion ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add layer to the right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Right</source>
        <translation>+ Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds a new layer or construction to the right of the currently selected layer.</source>
        <translation>Fügt rechts der gewählten Schicht eine neue Schicht oder Konstruktion ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove current layer</source>
        <translation>Gewählte Schicht entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Layer</source>
        <translation>- Schicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes the currently selected layer.</source>
        <translation>Entfernt die gewählte Schicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt;&lt;</source>
        <translation>&lt;&lt;&lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves current layer to the left.</source>
        <translation>Verschiebt die gewählte Schicht nach links.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves current layer to the right.</source>
        <translation>Verschiebt die gewählte Schicht nach rechts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Report setup / Print preview ...</source>
        <translation>Berichtseinstellungen / Druckvorschau ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the print preview and setup dialog.</source>
        <translation>Öffnet die Druckvorschau mit den Berichtseinstellungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit project information...</source>
        <translation>Projektangaben bearbeiten...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Sketch</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Copy sketch image</source>
        <translation>Bild der Skizze kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Copy chart image</source>
        <translation>Bild des Diagramms kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export sketch image to file</source>
        <translation>Bild der Skizze in Datei exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export chart image to file</source>
        <translation>Bild des Diagramms in Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add to Construction Database...</source>
        <translation>Zur Konstruktionsdatenbank hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds the current construction to the construction database.</source>
        <translation>Fügt das aktuelle Bauteil der Konstruktionsdatenbank hinzu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heat flow up</source>
        <translation>Wärmestrom aufwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal construction with heat flow upwards.</source>
        <translation>Horizontales Bauteil mit Wärmestrom nach oben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>horizontal heat flow</source>
        <translation>horizontaler Wärmestrom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical construction with horizontal heat flow.</source>
        <translation>Vertikales Bauteil mit horizontalem Wärmestrom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heat flow down</source>
        <translation>Wärmestrom abwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal construction with heat flow downwards.</source>
        <translation>Horizontales Bauteil mit Wärmestrom nach unten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help heat flow directions</source>
        <translation>Hilfe zu den Wärmestromrichtungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Material to User Database</source>
        <translation>Material zur Benutzerdatenbank hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Logfile</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s log file.</source>
        <translation>Zeigt die Protokolldatei des Programms.</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <location filename="../../src/core/T2_FirstEditionBlocks.cpp" line="+29"/>
        <source>Error reading material name!</source>
        <translation>Fehler beim Lesen des Materialnamens!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid keyword &apos;%1&apos;</source>
        <translation>Ungültiges Schlüsselwort „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;rho&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „rho“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;Lambda&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „Lambda“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;Mew&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „Mew“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_hyg&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „W_hyg“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_h80&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „W_h80“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;W_sat&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „W_sat“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading parameter &apos;A_w&apos;!</source>
        <translation>Fehler beim Lesen des Parameters „A_w“!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error reading material data!</source>
        <translation>Fehler beim Lesen der Materialdaten!</translation>
    </message>
    <message>
        <location filename="../../src/core/T2_Material.cpp" line="+97"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Invalid encoding &apos;%1&apos; of material colour.</source>
        <comment>Material</comment>
        <translation>Ungültige Kodierung „%1“ der Materialfarbe.</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <location filename="../../src/core/T2_MaterialCategory.cpp" line="+18"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+15"/>
        <source>Coating</source>
        <comment>MaterialCategory</comment>
        <translation>Beschichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Plaster and mortar</source>
        <comment>MaterialCategory</comment>
        <translation>Putze und Mörtel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Building brick</source>
        <comment>MaterialCategory</comment>
        <translation>Mauersteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Natural stones</source>
        <comment>MaterialCategory</comment>
        <translation>Natursteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Concrete containing building materials</source>
        <comment>MaterialCategory</comment>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Insulation materials</source>
        <comment>MaterialCategory</comment>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Building boards</source>
        <comment>MaterialCategory</comment>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Timber</source>
        <comment>MaterialCategory</comment>
        <translation>Holz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Natural materials</source>
        <comment>MaterialCategory</comment>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Soil</source>
        <comment>MaterialCategory</comment>
        <translation>Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Cladding panels and ceramic tiles</source>
        <comment>MaterialCategory</comment>
        <translation>Bekleidungen und Fliesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Foils and waterproofing products</source>
        <comment>MaterialCategory</comment>
        <translation>Folien und Abdichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+1"/>
        <source>Miscellaneous</source>
        <comment>MaterialCategory</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../externals/Loom/src/Loom_MaterialCategory.cpp" line="+12"/>
        <source>Unknown</source>
        <comment>MaterialCategory</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>MaterialConstructionTabWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialConstructionTabWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
</context>
<context>
    <name>MaterialDatabaseDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseDialog.ui" line="+17"/>
        <source>Material/Construction Database</source>
        <translation>Material-/Konstruktionsdatenbank</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information about material properties</source>
        <translation>Informationen zu den Materialkennwerten</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseDialog.cpp" line="+90"/>
        <source>Problem with a database file</source>
        <translation>Problem mit einer Datenbankdatei</translation>
    </message>
</context>
<context>
    <name>MaterialDatabaseWidget</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add User defined Material</source>
        <translation>Benutzerdefiniertes Material hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Material ...</source>
        <translation>Material hinzufügen ...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Remove User defined Material</source>
        <translation>Benutzerdefiniertes Material entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Material</source>
        <translation>Material entfernen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy Material</source>
        <translation>Material kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy material</source>
        <translation>Material kopieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Edit User defined Material</source>
        <translation>Benutzerdefiniertes Material bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Material ...</source>
        <translation>Material bearbeiten ...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import external user database (version 1 and 2)</source>
        <translation>Externe Benutzerdatenbank importieren (Version 1 und 2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add material</source>
        <translation>Material hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a new user defined material</source>
        <translation>Ein neues benutzerdefiniertes Material hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.cpp" line="+169"/>
        <source>Remove material</source>
        <translation>Material entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removes user defined material</source>
        <translation>Entfernt ein benutzerdefiniertes Material</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit user defined material</source>
        <translation>Benutzerdefiniertes Material bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.cpp" line="-140"/>
        <source>Material read error.</source>
        <translation>Fehler beim Lesen der Materialien.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Remove the user material &apos;%1 - %2&apos; from the database?
Projects that use it keep their own copy.</source>
        <translation>Das Benutzermaterial &apos;%1 - %2&apos; aus der Datenbank entfernen?
Projekte, die es verwenden, behalten ihre eigene Kopie.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select file with user material database.</source>
        <translation>Datei mit der Benutzer-Materialdatenbank wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material list 1.9 (*.txt)</source>
        <translation>Materialliste 1.9 (*.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>;;User material database (*.vmat)</source>
        <translation>;;Benutzer-Materialdatenbank (*.vmat)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot import the material database &apos;%1&apos;.
%2</source>
        <translation>Die Materialdatenbank „%1“ kann nicht importiert werden.
%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The file &apos;%1&apos; is damaged or is not a material database.
No material was added.</source>
        <translation>Die Datei „%1“ ist beschädigt oder keine Materialdatenbank.
Es wurde kein Material hinzugefügt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid material file &apos;%1&apos;
 Extension should be &apos;txt&apos; or &apos;vmat&apos;</source>
        <translation>Keine gültige Materialdatei „%1“
 Die Endung muss „txt“ oder „vmat“ sein</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%Ln materials found in file &apos;%1&apos;</source>
        <translation>
            <numerusform>%Ln Material in der Datei „%1“ gefunden</numerusform>
            <numerusform>%Ln Materialien in der Datei „%1“ gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="-9"/>
        <source>No materials found in file &apos;%1&apos;</source>
        <translation>Keine Materialien in der Datei „%1“ gefunden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Materials added.</source>
        <translation>Materialien hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>MaterialEditDialog</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialEditDialog.ui" line="+14"/>
        <source>Edit Material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name of the material</source>
        <translation>Name des Materials</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product Id / Origin</source>
        <translation>Produkt-ID / Herkunft</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Properties</source>
        <translation>Kennwerte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>W/mK</source>
        <translation>W/mK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>µ - value</source>
        <translation>µ-Wert</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Moisture content for 80 %RH.</source>
        <translation>Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F.</translation>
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
        <translation>Sättigungsfeuchtegehalt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Water uptake coefficient</source>
        <translation>Wasseraufnahmekoeffizient</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>kg/m²s½</source>
        <translation>kg/m²s½</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sd-value</source>
        <translation>sd-Wert</translation>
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
        <translation>Informationen zu den Materialkennwerten</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialEditDialog.cpp" line="+45"/>
        <source>The density must be %1.</source>
        <translation>Die Rohdichte muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The thermal conductivity must be %1.</source>
        <translation>Die Wärmeleitfähigkeit muss %1 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vapour diffusion resistance factor must be %1.</source>
        <translation>Die Wasserdampf-Diffusionswiderstandszahl muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The water uptake coefficient must be %1.</source>
        <translation>Der Wasseraufnahmekoeffizient muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sd-value must be &gt; 0.</source>
        <translation>Der sd-Wert muss &gt; 0 sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood based</source>
        <translation>Holzwerkstoff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foil</source>
        <translation>Folie</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Air layer is not editable!</source>
        <translation>Luftschichten können nicht bearbeitet werden!</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select Layer Colour</source>
        <translation>Schichtfarbe wählen</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer Properties</source>
        <translation>Schichteigenschaften</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+90"/>
        <source>The unit can be configured in settings dialogue.</source>
        <translation>Die Einheit lässt sich in den Einstellungen festlegen.</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Layer width/height [cm]:</source>
        <translation>Schichtdicke [cm]:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This field changes the width of a material layer.</source>
        <translation>Dieses Feld ändert die Dicke einer Materialschicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Material Properties</source>
        <translation>Materialkennwerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.cpp" line="+63"/>
        <source>The name of the material of the selected layer.</source>
        <translation>Der Name des Materials der gewählten Schicht.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Thermal conductivity [W/mK]:</source>
        <translation>Wärmeleitfähigkeit [W/mK]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vapour diffusion resistance factor [-]:</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl [-]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Moisture content at 80% RH [m³/m³]:</source>
        <translation>Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. [m³/m³]:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Moisture content must be in between 0.01 and 0.8.</source>
        <translation>Der Feuchtegehalt muss zwischen 0,01 und 0,8 liegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moisture content at saturation [m³/m³]:</source>
        <translation>Feuchtegehalt bei Sättigung [m³/m³]:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Water absorption coefficient []:</source>
        <translation>Wasseraufnahmekoeffizient []:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>sd-value [m]</source>
        <translation>sd-Wert [m]</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_MaterialEditWidget.cpp" line="-54"/>
        <source>Moisture content at 80% RH [m%1/m%1]:</source>
        <translation>Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. [m%1/m%1]:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moisture content at saturation [m%1/m%1]:</source>
        <translation>Feuchtegehalt bei Sättigung [m%1/m%1]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sd-value must be &gt; 0.</source>
        <translation>Der sd-Wert muss &gt; 0 sein.</translation>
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
        <translation>Der Materialname darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+31"/>
        <source>Layer width/height [%1]:</source>
        <translation>Schichtdicke [%1]:</translation>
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
        <translation>Wasseraufnahmekoeffizient [kg/m%1s%2]:</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The layer width must be %1.</source>
        <translation>Die Schichtdicke muss %1 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The thermal conductivity must be %1.</source>
        <translation>Die Wärmeleitfähigkeit muss %1 sein.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W/mK</source>
        <translation>W/mK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vapour diffusion resistance factor must be %1.</source>
        <translation>Die Wasserdampf-Diffusionswiderstandszahl muss %1 sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The water absorption coefficient must be %1.</source>
        <translation>Der Wasseraufnahmekoeffizient muss %1 sein.</translation>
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
        <translation>Wasseraufnahmekoeffizient [%1]:</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>change of the layer width in layer %L1</source>
        <translation>Änderung der Schichtdicke in Schicht %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the thermal conductivity in layer %L1</source>
        <translation>Änderung der Wärmeleitfähigkeit in Schicht %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the vapour diffusion resistance factor in layer %L1</source>
        <translation>Änderung der Wasserdampf-Diffusionswiderstandszahl in Schicht %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the moisture content at 80% RH in layer %L1</source>
        <translation>Änderung des Feuchtegehalts bei 80&#xa0;%&#xa0;r.&#xa0;F. in Schicht %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the moisture content at saturation in layer %L1</source>
        <translation>Änderung des Sättigungsfeuchtegehalts in Schicht %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change of the water absorption coefficient in layer %L1</source>
        <translation>Änderung des Wasseraufnahmekoeffizienten in Schicht %L1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>change of the material name in layer %L1</source>
        <translation>Änderung des Materialnamens in Schicht %L1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select Layer Colour</source>
        <translation>Schichtfarbe wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>change of the colour of layer %L1</source>
        <translation>Änderung der Farbe der Schicht %L1</translation>
    </message>
</context>
<context>
    <name>MaterialLayer</name>
    <message>
        <location filename="../../src/core/T2_FirstEditionBlocks.cpp" line="+27"/>
        <source>Error reading layer width!</source>
        <translation>Fehler beim Lesen der Schichtdicke!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Block start &apos;{&apos; of material definition missing!</source>
        <translation>Blockanfang „{“ der Materialdefinition fehlt!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid keyword!</source>
        <translation>Ungültiges Schlüsselwort!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading layer data!</source>
        <translation>Fehler beim Lesen der Schichtdaten!</translation>
    </message>
</context>
<context>
    <name>MaterialList</name>
    <message>
        <location filename="../../src/core/T2_MaterialList.cpp" line="+137"/>
        <source>The built-in material file &apos;%1&apos; cannot be used: %2 Its materials are missing from the material database.</source>
        <translation>Die mitgelieferte Materialdatei „%1“ kann nicht verwendet werden: %2 Ihre Materialien fehlen in der Materialdatenbank.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Its file version is not one this program reads.</source>
        <translation>Ihre Dateiversion kann dieses Programm nicht lesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It belongs to another edition of the program.</source>
        <translation>Sie gehört zu einer anderen Ausgabe des Programms.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+266"/>
        <source>Thermal conductivity will be calculated from construction and heat flow according to DIN EN ISO 6946 5.3.</source>
        <translation>Die Wärmeleitfähigkeit wird aus Bauteil und Wärmestromrichtung nach DIN EN ISO 6946, 5.3 berechnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vapour diffusion resistance factor will be calculated from construction according to DIN EN ISO 13788 4.1.</source>
        <translation>Die Wasserdampf-Diffusionswiderstandszahl wird aus dem Bauteil nach DIN EN ISO 13788, 4.1 berechnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air space (not ventilated)</source>
        <translation>Luftschicht (ruhend)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error reading material name!</source>
        <translation>Fehler beim Lesen des Materialnamens!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>Invalid keyword!</source>
        <translation>Ungültiges Schlüsselwort!</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Error reading material parameter &apos;rho&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „rho“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;lambda&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „lambda“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;mew&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „mew“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_hyg&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „w_hyg“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_h80&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „w_h80“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;w_sat&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „w_sat“!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading material parameter &apos;Aw&apos;!</source>
        <translation>Fehler beim Lesen des Materialparameters „Aw“!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Line %1 of the material block that begins in line %2: %3</source>
        <translation>Zeile %1 des Materialblocks, der in Zeile %2 beginnt: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the value &apos;%1&apos; is not a finite number.</source>
        <translation>Der Wert „%1“ ist keine endliche Zahl.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the unit of &apos;%1&apos; does not fit the keyword &apos;%2&apos;.</source>
        <translation>Die Einheit von „%1“ passt nicht zum Schlüsselwort „%2“.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The material block that begins in line %1 has neither a line &apos;%2&apos; nor a line &apos;%3&apos;.</source>
        <translation>Der Materialblock, der in Zeile %1 beginnt, hat weder eine Zeile „%2“ noch eine Zeile „%3“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The material block that begins in line %1 has no line &apos;%2&apos;.</source>
        <translation>Der Materialblock, der in Zeile %1 beginnt, hat keine Zeile „%2“.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error reading material data because &apos;%1&apos;!</source>
        <translation>Fehler beim Lesen der Materialdaten: „%1“!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Block start &apos;{&apos; of material definition missing!</source>
        <translation>Blockanfang „{“ der Materialdefinition fehlt!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Keyword &apos;FileVersion&apos; missing!</source>
        <translation>Schlüsselwort „FileVersion“ fehlt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyword &apos;MATERIAL_LIST&apos; missing!</source>
        <translation>Schlüsselwort „MATERIAL_LIST“ fehlt!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missing block start!</source>
        <translation>Blockanfang fehlt!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error reading material list from file &apos;%1&apos;!
%2</source>
        <translation>Fehler beim Lesen der Materialliste aus der Datei „%1“!
%2</translation>
    </message>
</context>
<context>
    <name>MaterialTransfer</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_MaterialTransfer.cpp" line="+36"/>
        <source>Data source: %1
</source>
        <translation>Datenquelle: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes: %1
</source>
        <translation>Notizen: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air
</source>
        <comment>Material flag</comment>
        <translation>Luft
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wood
</source>
        <comment>Material flag</comment>
        <translation>Holz
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wood based
</source>
        <comment>Material flag</comment>
        <translation>Holzwerkstoff
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measuring date: %1
</source>
        <translation>Messdatum: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production date: %1
</source>
        <translation>Herstelldatum: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling date: %1
</source>
        <translation>Probenahmedatum: %1
</translation>
    </message>
</context>
<context>
    <name>MinimumHeatResistance</name>
    <message>
        <location filename="../../src/core/T2_MinimumHeatResistance.cpp" line="+22"/>
        <source>Outer wall</source>
        <translation>Außenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partition wall</source>
        <translation>Wohnungstrennwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall to stair case with temperature &lt;10°C</source>
        <translation>Wand zu Treppenraum mit Temperatur &lt; 10 °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall to stair case with temperature &gt;10°C</source>
        <translation>Wand zu Treppenraum mit Temperatur &gt; 10 °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common separating ceiling</source>
        <translation>Wohnungstrenndecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separating ceiling for officebuilding with central heating</source>
        <translation>Trenndecke in Bürogebäuden mit Zentralheizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor plate over ground</source>
        <translation>Bodenplatte auf Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor plate to non ventilated cavity</source>
        <translation>Bodenplatte zu nicht belüftetem Hohlraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling below attic</source>
        <translation>Decke unter nicht ausgebautem Dachraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling for cellar</source>
        <translation>Kellerdecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over garage or passage</source>
        <translation>Decke über Garage oder Durchfahrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wall of heated room to outside, ground, underground garage or similar</source>
        <translation>Wand beheizter Räume gegen Außenluft, Erdreich, Tiefgarage o. Ä.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roof pitch to outside</source>
        <translation>Dachschräge gegen Außenluft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat roof or ceiling to outside</source>
        <translation>Flachdach oder Decke gegen Außenluft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling to ventilated roof space or to non heated room</source>
        <translation>Decke gegen belüfteten Dachraum oder unbeheizten Raum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling between insulated roof pitch and jamb wall</source>
        <translation>Decke zwischen gedämmter Dachschräge und Abseitenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over outside, underground garage, garage (heated or not), ventilated crawl space etc.</source>
        <translation>Decke über Außenluft, Tiefgarage, Garage (beheizt oder nicht), belüftetem Kriechkeller o. Ä.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor over cellar, to ground, non ventilated crawl space</source>
        <translation>Decke über Keller, gegen Erdreich, unbelüftetem Kriechkeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall between heated room and directly heated stair case</source>
        <translation>Wand zwischen beheiztem Raum und direkt beheiztem Treppenraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall between heated room and indirectly heated stair case</source>
        <translation>Wand zwischen beheiztem Raum und indirekt beheiztem Treppenraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partition walls between heated rooms</source>
        <translation>Wohnungs- und Gebäudetrennwände zwischen beheizten Räumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling between rooms of different use and apartment separating ceiling</source>
        <translation>Decken zwischen unterschiedlich genutzten Räumen und Wohnungstrenndecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-2 2013 clause 5.1.4</source>
        <translation>DIN 4108-2 2013 Abschn. 5.1.4</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Construction with mass per area lower than 100 kg/m²</source>
        <translation>Bauteile mit flächenbezogener Masse unter 100 kg/m²</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DIN 4108-2 2013 clause 5.1.2.2</source>
        <translation>DIN 4108-2 2013 Abschn. 5.1.2.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opaque part of transparent constructions</source>
        <translation>Opake Teile transparenter Bauteile</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+19"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 row %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DIN 4108-2 2004 Tab. 3</source>
        <translation>DIN 4108-2 2004 Tab. 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-2 2013 Tab. 3</source>
        <translation>DIN 4108-2 2013 Tab. 3</translation>
    </message>
</context>
<context>
    <name>MoistStorageValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_MoistStorageValidator.cpp" line="+56"/>
        <source>The moisture content at 80% RH must be below %1 %3: extrapolated to 95% RH it must stay below the moisture content at saturation, %2 %3.</source>
        <translation>Der Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. muss unter %1 %3 liegen: auf 95&#xa0;%&#xa0;r.&#xa0;F. extrapoliert muss er unter dem Feuchtegehalt bei Sättigung von %2 %3 bleiben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The moisture content at saturation must be above %1 %3, the moisture content at 80% RH of %2 %3 extrapolated to 95% RH.</source>
        <translation>Der Feuchtegehalt bei Sättigung muss über %1 %3 liegen, dem auf 95&#xa0;%&#xa0;r.&#xa0;F. extrapolierten Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. von %2 %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The moisture content at 80% RH must be %1.</source>
        <translation>Der Feuchtegehalt bei 80&#xa0;%&#xa0;r.&#xa0;F. muss %1 sein.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The moisture content at saturation must be %1.</source>
        <translation>Der Feuchtegehalt bei Sättigung muss %1 sein.</translation>
    </message>
</context>
<context>
    <name>NewProjectWizard</name>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizard.cpp" line="+22"/>
        <source>New Project Wizard</source>
        <translation>Assistent für neue Projekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project Information</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the information for this new project. You can change the default project information in the preferences dialog.</source>
        <translation>Bitte geben Sie die Angaben zu diesem neuen Projekt ein. Die Vorgabe-Projektangaben ändern Sie in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>NewProjectWizardMaterialPage</name>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizardMaterialPage.ui" line="+6"/>
        <source>WizardPage</source>
        <translation>Assistentenseite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project template:</source>
        <translation>Projektvorlage:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can add your own projects as templates by copying the project files into the Templates subdirectory.</source>
        <translation>Eigene Projekte können Sie als Vorlagen verwenden, indem Sie die Projektdateien in das Unterverzeichnis Templates kopieren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please select a material below. This material will be the first material layer of your construction. You can choose any material now and add/move/delete layers later as required.</source>
        <translation>Bitte wählen Sie unten ein Material. Es wird die erste Materialschicht Ihres Bauteils. Sie können jetzt ein beliebiges Material wählen und später Schichten hinzufügen, verschieben oder löschen.</translation>
    </message>
    <message>
        <location filename="../../src/gui/editing/T2_NewProjectWizardMaterialPage.cpp" line="+17"/>
        <source>Select material for first layer</source>
        <translation>Material für die erste Schicht wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <location filename="../../src/core/T2_Project.cpp" line="+92"/>
        <source>The file is damaged or is not a project file.</source>
        <translation>Die Datei ist beschädigt oder keine Projektdatei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Error in line %2, column %3.</source>
        <translation>%1 Fehler in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project doesn&apos;t contain any layers. Please create a new project!</source>
        <translation>Das Projekt enthält keine Schichten. Bitte legen Sie ein neues Projekt an!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error reading file as first-edition project.
</source>
        <translation>Fehler beim Lesen der Datei als Projekt der ersten Ausgabe.
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You have no permission to write into the folder &apos;%1&apos;, or it is write-protected.</source>
        <translation>Sie haben keine Berechtigung, in den Ordner „%1“ zu schreiben, oder er ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough free space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genug freier Speicherplatz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be written completely (%1).</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden (%1).</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditDialog</name>
    <message>
        <location filename="../../src/gui/editing/T2_ProjectInformationEditDialog.cpp" line="+41"/>
        <source>change of the project information</source>
        <translation>Änderung der Projektangaben</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Edit Project Information</source>
        <translation>Projektangaben bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Here you can edit the project information for the currently loaded project. The information entered here appear on the printing calculation report.

New projects will initially get default project information, that can be edited in the preferences dialog.</source>
        <translation>Hier bearbeiten Sie die Projektangaben des aktuell geladenen Projekts. Die hier eingegebenen Angaben erscheinen im gedruckten Berechnungsbericht.

Neue Projekte erhalten zunächst die Vorgabe-Projektangaben, die Sie in den Einstellungen bearbeiten können.</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_ProjectInformationEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Construction ID:</source>
        <translation>Bauteil-ID:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Editor/User:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramScene.cpp" line="+247"/>
        <source>Vapour pressure p in [Pa]</source>
        <translation>Dampfdruck p in [Pa]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moisture content w in [%1]</source>
        <translation>Feuchtegehalt w in [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layer widths in [mm]</source>
        <translation>Schichtdicken in [mm]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature %1 in [%2C]</source>
        <translation>Temperatur %1 in [%2C]</translation>
    </message>
    <message>
        <location line="+455"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat. vapour pressure</source>
        <translation>Sättigungsdampfdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vapour pressure (real)</source>
        <translation>Dampfdruck (tatsächlich)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vapour pressure (calc.)</source>
        <translation>Dampfdruck (berechnet)</translation>
    </message>
</context>
<context>
    <name>QGraphicsView</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_DiagramView.cpp" line="-39"/>
        <source>Vapour pressure diagram</source>
        <translation>Dampfdruckdiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water content diagram</source>
        <translation>Feuchtegehaltsdiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction Sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/T2_ClimateGroups.cpp" line="+33"/>
        <source>Custom climate conditions, indoor</source>
        <translation>Benutzerdefiniertes Klima, innen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom climate conditions, outdoor</source>
        <translation>Benutzerdefiniertes Klima, außen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Indoor climate, heat flow direction horizontal and upwards</source>
        <translation>DIN 4108-3 2001 Innenklima, Wärmestrom horizontal und aufwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Indoor climate, heat flow direction downwards</source>
        <translation>DIN 4108-3 2001 Innenklima, Wärmestrom abwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to outside</source>
        <translation>DIN 4108-3 2001 Außen, Grenze zur Außenluft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to ventilated air space</source>
        <translation>DIN 4108-3 2001 Außen, Grenze zu belüfteter Luftschicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DIN 4108-3 2001 Outdoor, boundary to ground</source>
        <translation>DIN 4108-3 2001 Außen, Grenze zum Erdreich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction horizontal</source>
        <translation>DIN EN ISO 6946 Innenklima, Wärmestrom horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction downwards</source>
        <translation>DIN EN ISO 6946 Innenklima, Wärmestrom abwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Indoor climate, heat flow direction upwards</source>
        <translation>DIN EN ISO 6946 Innenklima, Wärmestrom aufwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 6946 Outdoor climate</source>
        <translation>DIN EN ISO 6946 Außenklima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 13788 Indoor climate, on glazings and window frames</source>
        <translation>DIN EN ISO 13788 Innenklima, an Verglasungen und Rahmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN EN ISO 13788 Indoor climate, all other surfaces</source>
        <translation>DIN EN ISO 13788 Innenklima, alle anderen Oberflächen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-8 Indoor climate, in built in cupboards, mould protection</source>
        <translation>DIN 4108-8 Innenklima, in Einbauschränken, Schimmelschutz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-8 Indoor climate, behaind normal cupboards, mould protection</source>
        <translation>DIN 4108-8 Innenklima, hinter freistehenden Schränken, Schimmelschutz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3_2024 Indoor climate</source>
        <translation>DIN 4108-3_2024 Innenklima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3_2024 Outdoor climate</source>
        <translation>DIN 4108-3_2024 Außenklima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIN 4108-3 2024 Outdoor, boundary to ground</source>
        <translation>DIN 4108-3 2024 Außen, Grenze zum Erdreich</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <location filename="../../src/gui/editing/T2_HatchedItemDelegate.cpp" line="+81"/>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cold</source>
        <translation>kalt</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <location filename="../../src/gui/editing/T2_ConstructionTableWidget.cpp" line="+137"/>
        <source>Construction Sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../src/gui/report/T2_Report.cpp" line="+158"/>
        <location line="+9"/>
        <source>Cannot print report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The report has no page from %L1 to %L2: it ends on page %L3.</source>
        <translation>Der Bericht hat keine Seite von %L1 bis %L2: Er endet auf Seite %L3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Creating paint device failed.</source>
        <translation>Das Zeichengerät konnte nicht erzeugt werden.</translation>
    </message>
</context>
<context>
    <name>ReportFrameConclusions</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameConclusions.cpp" line="+40"/>
        <source>Algorithm missing. No calculation possible.</source>
        <translation>Kein Rechenverfahren vorhanden. Keine Berechnung möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surface condensation left side. No calculation possible.</source>
        <translation>Oberflächentauwasser auf der linken Seite. Keine Berechnung möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surface condensation right side. No calculation possible.</source>
        <translation>Oberflächentauwasser auf der rechten Seite. Keine Berechnung möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one layer. No condensation possible.</source>
        <translation>Nur eine Schicht. Kein Tauwasserausfall möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No condensation.</source>
        <translation>Kein Tauwasserausfall.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>No solution of the extended moisture-storage model.</source>
        <translation>Keine Lösung des erweiterten Feuchtespeichermodells.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unspecific error.</source>
        <translation>Unbestimmter Fehler.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Check according to DIN 4108-3 2001</source>
        <translation>Nachweis nach DIN 4108-3 2001</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check according to DIN 4108-3 2014</source>
        <translation>Nachweis nach DIN 4108-3 2014</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check according to DIN 4108-3 2018 and 2024</source>
        <translation>Nachweis nach DIN 4108-3 2018 und 2024</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Thermal transmittance (U-value) of the construction (moisture dependent)</source>
        <translation>Wärmedurchgangskoeffizient des Bauteils (feuchteabhängig)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal transmittance (U-value) of the construction according to ISO 6946 (dry)</source>
        <translation>Wärmedurchgangskoeffizient des Bauteils nach ISO 6946 (trocken)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal resistance of the construction (dry)</source>
        <translation>Wärmedurchlasswiderstand des Bauteils (trocken)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Condensation mass after condensation period (based on the extended moisture-storage model)</source>
        <translation>Tauwassermasse am Ende der Tauperiode (nach dem erweiterten Feuchtespeichermodell)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Summary of Results</source>
        <translation>Zusammenfassung der Ergebnisse</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>DIN 4108-2 Check for minimum &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt;</source>
        <translation>DIN 4108-2 Nachweis des minimalen &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-2 Check for minimum &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt; &amp;ge; %L1</source>
        <translation>DIN 4108-2 Nachweis des minimalen &lt;i&gt;f&lt;/i&gt;&lt;sub&gt;Rsi&lt;/sub&gt; &amp;ge; %L1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1, thermal resistance R &amp;ge; %L2&amp;nbsp;m&lt;sup&gt;2&lt;/sup&gt;K/W</source>
        <translation>%1, Wärmedurchlasswiderstand R &amp;ge; %L2&amp;nbsp;m&lt;sup&gt;2&lt;/sup&gt;K/W</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>DIN 4108-3 (Wood) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 5&amp;nbsp;%</source>
        <translation>DIN 4108-3 (Holz) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 5&amp;nbsp;%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-3 (Wood based material) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 3&amp;nbsp;%</source>
        <translation>DIN 4108-3 (Holzwerkstoffe) %1u&lt;sub&gt;m&lt;/sub&gt; &amp;le; 3&amp;nbsp;%</translation>
    </message>
    <message>
        <location line="-270"/>
        <source>Check by user-defined criteria</source>
        <translation>Nachweis mit benutzerdefinierten Kriterien</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>DIN 4108-3:2014 and later</source>
        <translation>DIN 4108-3:2014 und später</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom conditions</source>
        <translation>benutzerdefinierte Randbedingungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user-defined criteria</source>
        <translation>benutzerdefinierte Kriterien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>criteria of %1</source>
        <translation>Kriterien der %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Climate: %1; %2.</source>
        <translation>Klima: %1; %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The climate and the criteria are not of the same edition.</source>
        <translation>Klima und Kriterien stammen nicht aus derselben Ausgabe.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Condensation mass after condensation period (Glaser method)</source>
        <translation>Tauwassermasse am Ende der Tauperiode (Glaser-Verfahren)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drying time (Glaser method)</source>
        <translation>Austrocknungsdauer (Glaser-Verfahren)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Drying time</source>
        <translation>Austrocknungsdauer</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Not applicable</source>
        <translation>Nicht anwendbar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>DIN 4108-3 fulfilled</source>
        <translation>DIN 4108-3 erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3 not fulfilled</source>
        <translation>DIN 4108-3 nicht erfüllt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No drying</source>
        <translation>Keine Austrocknung</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>No results: the construction cannot be calculated with this input.</source>
        <translation>Keine Ergebnisse: Das Bauteil kann mit dieser Eingabe nicht berechnet werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+27"/>
        <source>Requirement fulfilled</source>
        <translation>Anforderung erfüllt</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Requirement not fulfilled</source>
        <translation>Anforderung nicht erfüllt</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+10"/>
        <source>Cannot be assessed</source>
        <translation>Nicht bewertbar</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Surface condensation</source>
        <translation>Oberflächentauwasser</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DIN 4108-3 (with capillary suction) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>DIN 4108-3 (kapillar wasseraufnahmefähig) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DIN 4108-3 (no capillary suction) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>DIN 4108-3 (kapillar nicht wasseraufnahmefähig) M&lt;sub&gt;c&lt;/sub&gt; &amp;le; %L1&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 with A&lt;sub&gt;w&lt;/sub&gt; &amp;le; %2&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</source>
        <translation>%1 mit A&lt;sub&gt;w&lt;/sub&gt; &amp;le; %2&amp;nbsp;kg/m&lt;sup&gt;2&lt;/sup&gt;h&lt;sup&gt;&amp;frac12;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Drying time in summer t&lt;sub&gt;ev&lt;/sub&gt; &amp;lt; 90&amp;nbsp;d</source>
        <translation>Austrocknungsdauer im Sommer t&lt;sub&gt;ev&lt;/sub&gt; &amp;lt; 90&amp;nbsp;d</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for drying reserve of %1 according to DIN 68800-2</source>
        <translation>Nachweis der Trocknungsreserve von %1 nach DIN 68800-2</translation>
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
        <translation>Bauteil:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Bearbeiter:</translation>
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
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>General Appearance</source>
        <translation>Allgemeines Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Seitenzahlen in der Fußzeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Project information</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Global font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User Logo</source>
        <translation>Benutzerlogo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Input Data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Construction sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Material data</source>
        <translation>Materialdaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Surface Resistance</source>
        <translation>Wärmeübergangswiderstände</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temperature and moisture profiles</source>
        <translation>Temperatur- und Feuchteverlauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vapour pressure profiles</source>
        <translation>Dampfdruckverlauf</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIN 4108-3 (Glaser) - Summary</source>
        <translation>DIN 4108-3 (Glaser) – Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="+182"/>
        <source>%1 Results - Summary</source>
        <translation>Ergebnisse %1 – Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="-1"/>
        <source>%1 Results - Detailed Table</source>
        <translation>Ergebnisse %1 – ausführliche Tabelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resistances and µ values</source>
        <translation>Widerstände und µ-Werte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frsi check</source>
        <translation>fRsi-Nachweis</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Final Remarks</source>
        <translation>Schlussbemerkungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print Final Remarks</source>
        <translation>Schlussbemerkungen drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update view of text in report.</source>
        <translation>Text im Bericht aktualisieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update report</source>
        <translation>Bericht aktualisieren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write pdf</source>
        <translation>PDF schreiben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page Setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current page to file</source>
        <translation>Aktuelle Seite in Datei exportieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../../src/gui/report/T2_ReportPreview.cpp" line="-118"/>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Frsi check with inner surface resistance of %L1 m²K/W</source>
        <translation>fRsi-Nachweis mit innerem Wärmeübergangswiderstand von %L1 m²K/W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction kind for test of minimum thermal resistance
according to DIN 4108-2, table 3</source>
        <translation>Bauteilart für den Nachweis des Mindestwärmeschutzes
nach DIN 4108-2 Tabelle 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Page in View</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit to Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Zoom</source>
        <translation>Eigener Zoom</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>change of the final remarks</source>
        <translation>Änderung der Schlussbemerkungen</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+19"/>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jpg image (*.jpg)</source>
        <translation>JPG-Bild (*.jpg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Svg file (*.svg)</source>
        <translation>SVG-Datei (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Png file (*.png)</source>
        <translation>PNG-Datei (*.png)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Replace file</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; cannot be written.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ResultsTableFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameResultsTable.cpp" line="+62"/>
        <source>Layer / Material</source>
        <translation>Schicht / Material</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+98"/>
        <source>Air (warm side)</source>
        <translation>Luft (warme Seite)</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Air (cold side)</source>
        <translation>Luft (kalte Seite)</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Temperatures, Vapour Pressures and Moisture Contents</source>
        <translation>Temperaturen, Dampfdrücke und Feuchtegehalte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No figures: the construction was not calculated.</source>
        <translation>Keine Werte: Das Bauteil wurde nicht berechnet.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 - temperature, </source>
        <translation>%1 – Temperatur, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - saturation vapour pressure, </source>
        <translation>%1 – Sättigungsdampfdruck, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p - vapour pressure, </source>
        <translation>p – Dampfdruck, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w - moisture content, </source>
        <translation>w – Feuchtegehalt, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d&lt;sub&gt;c&lt;/sub&gt; - width of the wet zone,&lt;br/&gt;</source>
        <translation>d&lt;sub&gt;c&lt;/sub&gt; – Breite der Feuchtezone,&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&lt;sub&gt;c&lt;/sub&gt; - %1</source>
        <translation>M&lt;sub&gt;c&lt;/sub&gt; – %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>condensation mass</source>
        <translation>Tauwassermasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatures and pressures by the Glaser method.</source>
        <translation>Temperaturen und Drücke nach dem Glaser-Verfahren.</translation>
    </message>
</context>
<context>
    <name>SdValueValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_SdValueValidator.cpp" line="+14"/>
        <source>A layer of this foil is sd/µ = %1 m wide; the width must be %2.</source>
        <translation>Eine Schicht dieser Folie ist sd/µ = %1 m dick; die Dicke muss %2 sein.</translation>
    </message>
</context>
<context>
    <name>ShowLogfile</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_ShowLogfile.ui" line="+14"/>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../../src/gui/dialogs/T2_ShowLogfile.cpp" line="+60"/>
        <source>No logfile found at position
 %1</source>
        <translation>Keine Protokolldatei gefunden unter
 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[The log file is too large to be shown in full. Its last %L1 kB follow.]</source>
        <translation>[Die Protokolldatei ist zu groß, um vollständig angezeigt zu werden. Es folgen ihre letzten %L1 kB.]</translation>
    </message>
</context>
<context>
    <name>SketchFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameSketch.cpp" line="+24"/>
        <source>Construction Sketch</source>
        <translation>Bauteilskizze</translation>
    </message>
</context>
<context>
    <name>SurfaceResistanceFrame</name>
    <message>
        <location filename="../../src/gui/report/T2_ReportFrameSurfaceResistance.cpp" line="+31"/>
        <source>Warm side:</source>
        <translation>Warme Seite:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cold side:</source>
        <translation>Kalte Seite:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Surface Resistances</source>
        <translation>Wärmeübergangswiderstände</translation>
    </message>
</context>
<context>
    <name>T2_ResultsWidget</name>
    <message>
        <location filename="../../src/gui/diagrams/T2_ResultsWidget.cpp" line="+81"/>
        <source>No condensate by the Glaser method.</source>
        <translation>Kein Tauwasser nach dem Glaser-Verfahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Glaser method: condensation on the surface.</source>
        <translation>Glaser-Verfahren: Tauwasser an der Oberfläche.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No result of the Glaser method.</source>
        <translation>Kein Ergebnis des Glaser-Verfahrens.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Glaser method: condensation within the construction.</source>
        <translation>Glaser-Verfahren: Tauwasser in der Konstruktion.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>fulfilled</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not fulfilled</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>No input!</source>
        <translation>Keine Eingabe!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no algorithm for this problem.</source>
        <translation>Für diesen Fall gibt es kein Rechenverfahren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation on the surface (warm side). No calculation possible.</source>
        <translation>Tauwasser auf der Oberfläche (warme Seite). Keine Berechnung möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation on the surface (cold side). No calculation possible.</source>
        <translation>Tauwasser auf der Oberfläche (kalte Seite). Keine Berechnung möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only one layer. No condensate possible!</source>
        <translation>Nur eine Schicht. Kein Tauwasser möglich!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown result!</source>
        <translation>Unbekanntes Ergebnis!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Condensation within the construction!</source>
        <translation>Tauwasserausfall im Bauteil!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid input!</source>
        <translation>Ungültige Eingabe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;br/&gt;%1</source>
        <translation>&lt;br/&gt;%1</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Construction thickness</source>
        <translation>Bauteildicke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermal resistance of the construction (dry)</source>
        <translation>Wärmedurchlasswiderstand (trocken)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U-value (moisture dependent)</source>
        <translation>U-Wert (feuchteabhängig)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>U-value (ISO 6946)</source>
        <translation>U-Wert (ISO 6946)</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>condensation plane between layers %1 and %2</source>
        <translation>Tauwasserebene zwischen Schicht %1 und %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>condensation zone in layer %1</source>
        <translation>Tauwasserbereich in Schicht %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>condensation zone in layers %1 and %2</source>
        <translation>Tauwasserbereich in den Schichten %1 und %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>condensation zone in layers %1 to %2</source>
        <translation>Tauwasserbereich in den Schichten %1 bis %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Glaser method: %1</source>
        <translation>Glaser-Verfahren: %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>No condensate forms!</source>
        <translation>Kein Tauwasserausfall!</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Condensation mass after condensation period</source>
        <translation>Tauwassermasse am Ende der Tauperiode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drying time</source>
        <translation>Austrocknungsdauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3</source>
        <translation>DIN 4108-3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condensation mass (Glaser)</source>
        <translation>Tauwassermasse (Glaser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaporable mass (Glaser)</source>
        <translation>Verdunstungsmasse (Glaser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drying time (Glaser)</source>
        <translation>Austrocknungsdauer (Glaser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-3 by the Glaser method</source>
        <translation>DIN 4108-3 nach dem Glaser-Verfahren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Thermal transmittance (U-value) of the construction</source>
        <translation>Wärmedurchgangskoeffizient des Bauteils</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No drying</source>
        <translation>Keine Austrocknung</translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_TextEditWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I</source>
        <translation>K</translation>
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
            <numerusform>Höchstens %Ln Zeichen.</numerusform>
            <numerusform>Höchstens %Ln Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserDatabaseFolder</name>
    <message>
        <location filename="../../src/gui/dialogs/T2_UserDatabaseFolder.cpp" line="+43"/>
        <source>User databases not written</source>
        <translation>Benutzerdatenbanken nicht geschrieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user databases cannot be written into the folder &apos;%1&apos;. The folder of the user databases was not changed.</source>
        <translation>Die Benutzerdatenbanken können nicht in den Ordner „%1“ geschrieben werden. Der Ordner der Benutzerdatenbanken wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+107"/>
        <source>User databases not saved</source>
        <translation>Benutzerdatenbanken nicht gespeichert</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Your changes to the user databases cannot be saved in the folder &apos;%1&apos;. The folder of the user databases was not changed.</source>
        <translation>Ihre Änderungen an den Benutzerdatenbanken können im Ordner „%1“ nicht gespeichert werden. Der Ordner der Benutzerdatenbanken wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User databases in the new folder</source>
        <translation>Benutzerdatenbanken im neuen Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &apos;%1&apos; already holds user databases:
%2

Replace them with your current user materials and constructions, or use the databases of that folder from now on? Your current databases stay in &apos;%3&apos;.</source>
        <translation>Der Ordner „%1“ enthält bereits Benutzerdatenbanken:
%2

Sollen sie durch Ihre aktuellen Benutzermaterialien und Konstruktionen ersetzt werden, oder sollen künftig die Datenbanken dieses Ordners verwendet werden? Ihre aktuellen Datenbanken bleiben in „%3“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace Them</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Those</source>
        <translation>Diese verwenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your changes to these user databases cannot be saved (the folder may be read-only or the disk full):
%1</source>
        <translation>Ihre Änderungen an diesen Benutzerdatenbanken können nicht gespeichert werden (der Ordner ist möglicherweise schreibgeschützt oder der Datenträger voll):
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your changes to these user databases were not saved:
%1</source>
        <translation>Ihre Änderungen an diesen Benutzerdatenbanken wurden nicht gespeichert:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These user databases were kept unchanged, so your changes were not saved into them:
%1
The entries that could be read and your changes are still in the program; choosing another folder saves them there.</source>
        <translation>Diese Benutzerdatenbanken blieben unverändert; Ihre Änderungen wurden deshalb nicht in ihnen gespeichert:
%1
Die lesbaren Einträge und Ihre Änderungen sind noch im Programm; wenn Sie einen anderen Ordner wählen, werden sie dort gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose another folder for the user databases, go back to the program, or quit and lose these changes.</source>
        <translation>Wählen Sie einen anderen Ordner für die Benutzerdatenbanken, kehren Sie zum Programm zurück, oder beenden Sie es und verwerfen diese Änderungen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>- user materials (%1)</source>
        <translation>- Benutzermaterialien (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- constructions (%1)</source>
        <translation>- Konstruktionen (%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Without Saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to Program</source>
        <translation>Zurück zum Programm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for the user databases</source>
        <translation>Ordner für die Benutzerdatenbanken</translation>
    </message>
</context>
<context>
    <name>UserLogoSettingsWidget</name>
    <message>
        <location filename="../../src/gui/widgets/T2_UserLogoSettingsWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Width</source>
        <translation>Breite</translation>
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
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../src/gui/widgets/T2_UserLogoSettingsWidget.cpp" line="+39"/>
        <source>No user logo</source>
        <translation>Kein Benutzerlogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo in page header</source>
        <translation>Logo in der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo right from project informations</source>
        <translation>Logo rechts neben den Projektangaben</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Bilder (*.png *.xpm *.jpg)</translation>
    </message>
</context>
<context>
    <name>ValueRange</name>
    <message>
        <location filename="../../src/core/T2_InputLimits.cpp" line="+57"/>
        <source>at least %1 %2</source>
        <translation>mindestens %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above %1 %2</source>
        <translation>über %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>at most %1 %2</source>
        <translation>höchstens %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below %1 %2</source>
        <translation>unter %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>WinterTemperatureValidator</name>
    <message>
        <location filename="../../src/gui/widgets/T2_WinterTemperatureValidator.cpp" line="+51"/>
        <source>Cannot retrieve input data.</source>
        <translation>Eingabedaten nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In winter the temperature on the warm side must not be below the one on the cold side, %1 %2; the same temperature is accepted.</source>
        <translation>Im Winter darf die Temperatur auf der warmen Seite nicht unter der auf der kalten Seite liegen, %1 %2; die gleiche Temperatur ist zulässig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In winter the temperature on the cold side must not be above the one on the warm side, %1 %2; the same temperature is accepted.</source>
        <translation>Im Winter darf die Temperatur auf der kalten Seite nicht über der auf der warmen Seite liegen, %1 %2; die gleiche Temperatur ist zulässig.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The temperature must be %1.</source>
        <translation>Die Temperatur muss %1 sein.</translation>
    </message>
</context>
<context>
    <name>XMLHelpers</name>
    <message>
        <location filename="../../src/core/T2_XMLHelpers.cpp" line="+37"/>
        <source>Invalid value for attribute &apos;%1&apos;.</source>
        <translation>Ungültiger Wert des Attributs „%1“.</translation>
    </message>
</context>
</TS>
