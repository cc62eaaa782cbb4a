#pragma once

namespace varnolt {

namespace file_item {
inline constexpr int kInfo = 14;
inline constexpr int kDrives = 204;
inline constexpr int kFilters = 205;
inline constexpr int kName = 310;
inline constexpr int kDirectoryLine = 350;
inline constexpr int kFiles = 503;
inline constexpr int kDirectories = 506;
}  // namespace file_item

// What Import and Export have besides. Each shows its own two check boxes.
namespace transfer_item {
inline constexpr int kExportFirstOption = 104;
inline constexpr int kExportSecondOption = 105;
inline constexpr int kImportFirstOption = 112;
inline constexpr int kImportSecondOption = 113;
inline constexpr int kForms = 504;
}  // namespace transfer_item

}  // namespace varnolt
