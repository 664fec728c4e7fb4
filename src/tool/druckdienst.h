#pragma once
// The printer of kw36-tool's print and board commands: Qt on its offscreen
// platform, so no display is needed, writing into the PDF file pdf ("" when
// only a picture is made).
#include <functional>
#include <string>

// Runs arbeit with that printer and the tool's message boxes installed: 1
// when a message was shown, else 0.
int mitpdfdrucker(const std::string& pdf, const std::function<void()>& arbeit);
