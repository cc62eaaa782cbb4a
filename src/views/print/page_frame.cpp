#include "views/print/page_frame.h"

#include <algorithm>

#include "model/foundation/format.h"
#include "model/model.h"
#include "platform/system/time_formats.h"

namespace varnolt {
namespace {

constexpr platform::Font kFrameFont = PageFont(12);
constexpr std::string_view kLeastGap = "mm";

constexpr int kThousandths = 1000;
constexpr HeaderBand::Hexagon kHexagonInThousandths = {
    {{250, 0}, {750, 0}, {1000, 434}, {750, 867}, {250, 867}, {0, 434}, {250, 0}}};

// Pages are dated in English, whatever the locale.
String DateText(const std::tm& time) {
  constexpr std::array kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  constexpr int kFirstYear = 1900;
  return Format("%s%s, %s %02d, %04d", ResourceText(StringId::PageDate), kWeekdays[time.tm_wday],
                kMonths[time.tm_mon], time.tm_mday, kFirstYear + time.tm_year);
}

String TimeText(const std::tm& time) {
  return Format("%s%02d:%02d:%02d", ResourceText(StringId::PageTime), time.tm_hour, time.tm_min,
                time.tm_sec);
}

String PageText(const PagePlace& place) {
  const auto labelled = [](StringId label, int number) {
    return LoadResourceString(label) + String::Number(number);
  };
  const String page = labelled(StringId::PageNumber, place.page);
  if (place.total.IsKnown()) return page + labelled(StringId::PageOf, place.total.count);
  const String tile =
      labelled(StringId::PageRow, place.row) + "  " + labelled(StringId::PageColumn, place.column);
  return place.page > 0 ? page + "  " + tile : tile;
}

}  // namespace

int LineHeightOf(platform::Canvas& canvas, const platform::Font& font) {
  const platform::ToolsGuard tools(canvas);
  canvas.SetFont(font);
  return canvas.Metrics().LineHeight();
}

int BaselineBelow(const platform::Canvas& canvas, int top) {
  const platform::FontMetrics font = canvas.Metrics();
  return top + font.leading + font.ascent;
}

HeaderBand::HeaderBand(platform::Canvas& canvas)
    : HeaderBand(LineHeightOf(canvas, kPageTitleFont)) {}

HeaderBand::Hexagon HeaderBand::HexagonAt(platform::Point origin, int width) const {
  Hexagon corners = kHexagonInThousandths;
  for (platform::Point& corner : corners) {
    corner = origin +
             platform::Point{corner.x * width / kThousandths, corner.y * height_ / kThousandths};
  }
  return corners;
}

int HeaderBand::FitWidth(int left, int right) const {
  return left + std::max(right - left, 0) / height_ * height_;
}

void HeaderBand::Draw(platform::Canvas& canvas, platform::Point origin, int right) const {
  const platform::ToolsGuard tools(canvas);
  canvas.SetBrush({.color = platform::kLightGray});
  const int span = std::max(right - origin.x, 0);
  const int count = span / height_;
  // Neighbours share their corner, so the rounding leaves no gap between them.
  const auto edge = [&](int hexagon) { return origin.x + hexagon * span / count; };
  for (int hexagon = 0; hexagon < count; ++hexagon) {
    const int left = edge(hexagon);
    canvas.DrawPolygon(HexagonAt({left, origin.y}, edge(hexagon + 1) - left));
  }
}

ModelNames ModelNames::Of(const Model& model) { return {model.Name(), model.GetRootName()}; }

void PageFrame::DrawHeader(const ModelNames& names, int top, std::time_t now) const {
  const platform::ToolsGuard tools(canvas_);
  canvas_.SetFont(kFrameFont);

  struct Line {
    String left;
    String right;
  };
  const std::tm time = platform::LocalTime(now);
  const std::array<Line, 2> lines = {
      {{LoadResourceString(StringId::PageModelTitle) + names.model, DateText(time)},
       {LoadResourceString(StringId::PageModelRoot) + names.root, TimeText(time)}}};

  const int column =
      right_ - std::max(canvas_.TextWidth(lines[0].right), canvas_.TextWidth(lines[1].right));
  const auto behind = [&](const Line& line) {
    return left_ + canvas_.TextWidth(line.left) + canvas_.TextWidth(kLeastGap);
  };
  const bool fits = std::ranges::all_of(lines, [&](const Line& line) {
    return behind(line) + canvas_.TextWidth(line.right) <= right_;
  });

  int baseline = BaselineBelow(canvas_, top);
  for (const Line& line : lines) {
    canvas_.DrawText({left_, baseline}, line.left);
    // A long root name may reach the column although its own line has room.
    canvas_.DrawText({fits ? std::max(column, behind(line)) : behind(line), baseline}, line.right);
    baseline += canvas_.Metrics().LineHeight();
  }
}

void PageFrame::DrawFooter(const PagePlace& place, int top) const {
  const platform::ToolsGuard tools(canvas_);
  canvas_.SetFont(kFrameFont);
  const int baseline = BaselineBelow(canvas_, top);
  const std::string_view banner = ResourceText(StringId::PageBanner);
  canvas_.DrawText({left_, baseline}, banner);
  if (place.page == 0 && place.row == 0) return;

  const String text = PageText(place);
  const int behindBanner = left_ + canvas_.TextWidth(banner) + canvas_.TextWidth(kLeastGap);
  canvas_.DrawText({std::max(right_ - canvas_.TextWidth(text), behindBanner), baseline}, text);
}

}  // namespace varnolt
