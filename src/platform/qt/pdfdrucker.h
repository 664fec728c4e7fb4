#pragma once
// Printing without a display, for kw36-tool: Qt on its offscreen platform.
#include <functional>
#include <string>

namespace platform::qt {

// Runs arbeit with a Qt printer installed that writes into the PDF file pdf
// ("" when only a picture is made).
void mitpdfdrucker(const std::string& pdf, const std::function<void()>& arbeit);

}  // namespace platform::qt
