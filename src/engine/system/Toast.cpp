#include "engine/system/Toast.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

std::string notice;
double endTime = 0.0;

}  // namespace

void Toast::Show(const std::string& text) {
    notice = text;
    endTime = Time::RealNow() + Duration;
}

std::string Toast::Current() {
    return Time::RealNow() < endTime ? notice : std::string();
}

}  // namespace Engine
