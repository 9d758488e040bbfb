#include "gm_client/hub/kov_gm_helper.h"

#include <utility>

#include <fmt/format.h>

#include "foundation/core/kov_log.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovGmHelper", foundation::DebugLevels::Info);

}  // namespace

Json ParseObject(std::string_view text) {
  std::optional<Json> json = Json::Parse(text);
  return json && json->IsObject() ? std::move(*json) : Json();
}

std::string ValueText(const Json& value) {
  if (value.IsNull()) return "";
  if (const std::optional<bool> flag = value.As<bool>()) return std::string(BoolText(*flag));
  const std::optional<double> number = value.As<double>();
  return number && !value.IsInteger() ? GeneralText(*number) : value.PlainText();
}

bool GetServerResult(std::string_view response, Json& result) {
  result = ParseObject(response);
  const Json* code = result.Find(kReturnCodeKey);
  if (result.IsNull()) {
    kLog.Error(fmt::format("Response CAN NOT be parsed: {}", response));
  } else if (code == nullptr) {
    kLog.Error("Server Error! ServerReturnCode: -1");
  } else if (const std::optional<int> number = ReadNumber<int>(*code); number != 0) {
    kLog.Error(fmt::format(R"(Server Error! ServerReturnCode: {} result["ServerReturnCode"] = {})", number.value_or(0),
                           ValueText(*code)));
  } else {
    return true;
  }
  return false;
}

}  // namespace gm_client
