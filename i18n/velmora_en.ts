<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>it has %n fields separated by tabs instead of 7</numerusform>
            <numerusform>it has %n fields separated by tabs instead of 7</numerusform>
        </translation>
    </message>
</context>
</TS>
