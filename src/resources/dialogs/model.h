#pragma once

// The controls of the dialogs about a model as a whole.
namespace varnolt {

namespace model_item {
inline constexpr int kRoot = 302;
inline constexpr int kTitle = 316;
}  // namespace model_item

namespace save_item {
inline constexpr int kNo = 4;
inline constexpr int kModelName = 356;
inline constexpr int kPath = 357;
inline constexpr int kToFile = 479;
inline constexpr int kToDatabase = 480;
}  // namespace save_item

}  // namespace varnolt
