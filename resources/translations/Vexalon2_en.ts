<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DatabaseFile</name>
    <message numerus="yes">
        <location filename="../../src/core/T2_DatabaseFile.cpp" line="+232"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. It could not be copied aside and will not be overwritten.</source>
        <translation>
            <numerusform>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entry could be read. It could not be copied aside and will not be overwritten.</numerusform>
            <numerusform>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. It could not be copied aside and will not be overwritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. The original file was kept as &apos;%2&apos;.</source>
        <translation>
            <numerusform>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entry could be read. The original file was kept as &apos;%2&apos;.</numerusform>
            <numerusform>The database file &apos;%1&apos; is damaged or was written by a newer version of the program; %Ln entries could be read. The original file was kept as &apos;%2&apos;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MaterialDatabaseWidget</name>
    <message numerus="yes">
        <location filename="../../src/gui/dialogs/T2_MaterialDatabaseWidget.cpp" line="+226"/>
        <source>%Ln materials found in file &apos;%1&apos;</source>
        <translation>
            <numerusform>%Ln material found in file &apos;%1&apos;</numerusform>
            <numerusform>%Ln materials found in file &apos;%1&apos;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFieldLimit</name>
    <message numerus="yes">
        <location filename="../../src/gui/widgets/T2_TextFieldLimit.cpp" line="+98"/>
        <source>At most %Ln characters.</source>
        <translation>
            <numerusform>At most %Ln character.</numerusform>
            <numerusform>At most %Ln characters.</numerusform>
        </translation>
    </message>
</context>
</TS>
