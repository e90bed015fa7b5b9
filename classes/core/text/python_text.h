// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text rules of Python, as yt-dlp applies them to what it reads and writes.

// Whether Python's str.isspace() holds for the code point: the white space that str.strip() and
// str.split() remove. Every such code point is in the Basic Multilingual Plane, so UTF-16 text can
// be tested one unit at a time. QChar::isSpace differs (it leaves out U+001C..U+001F).
bool isPythonSpace(char32_t c);
