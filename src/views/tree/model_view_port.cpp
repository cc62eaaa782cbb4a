#include "views/tree/model_view_port.h"

#include "views/prefs.h"

namespace varnolt {
namespace {

platform::WindowStyle TreeWindowStyle() {
  return {.hScrollBar = true, .vScrollBar = true, .maximized = ThePrefs.maximizeNewViews};
}

}  // namespace

ModelViewPort::ModelViewPort(FrameTaskWin& controller, const Rect& clientRect,
                             varnolt::Model& model, std::string_view title)
    : ViewPort(controller, clientRect, model, title, TreeWindowStyle()) {
  SetFullView(ThePrefs.fullView);
}

ModelViewPort::ModelViewPort(const ModelViewPort& other, platform::Window window)
    : ViewPort(other, window) {
  AttachToModel();
}

ModelViewPort::~ModelViewPort() {
  DetachFromModel();
  RootViewNodes().Clear();  // the items point into the model, which may go next
}

ModelViewPort& ModelViewPort::OpenAnother() {
  auto& view = NewWindow<ModelViewPort>(Controller(), Controller().NextWindowRect(), Model(),
                                        Model().FormatTitle());
  view.CreateNow();
  return view;
}

std::unique_ptr<ModelViewPort> ModelViewPort::OpenAnother(platform::Window window) const {
  return std::make_unique<ModelViewPort>(*this, window);
}

void ModelViewPort::OnCreate() {
  ViewPort::OnCreate();
  MenuItem(*this, Command::FullView).Check(IsFullView());
  AttachToModel();
}

void ModelViewPort::OnDestroy() {
  ViewPort::OnDestroy();
  DetachFromModel();
}

std::shared_ptr<Model> ModelViewPort::ShareOf(varnolt::Model& model) {
  for (const ModelObserver* observer : model.Views()) {
    if (const auto* view = dynamic_cast<const ModelViewPort*>(observer)) return view->modelShare_;
  }
  return std::shared_ptr<varnolt::Model>(&model);
}

void ModelViewPort::AttachToModel() {
  ComputeLabelMetrics();
  modelShare_ = ShareOf(Model());
  Model().AttachView(*this);
  RetitleViews();
  ResetToCurrent();
}

void ModelViewPort::DetachFromModel() {
  Model().DetachView(*this);
  RetitleViews();
}

// Titles carry a number only while the model has several views.
void ModelViewPort::RetitleViews() {
  for (ModelObserver* view : Model().Views()) view->UpdateTitle();
}

void ModelViewPort::OnFont(const Font& font, FontPart part) {
  ApplyFont(font);
  if (part == FontPart::Size) ThePrefs.maxTextSize = font.size;
  ComputeLabelMetrics();
  Relayout(false);
}

// Drawn aside and shown in one step, where the canvas can.
// The window's canvas is an off-screen picture already, so drawing straight on it cannot flicker.
void ModelViewPort::OnUpdate(const Rect& /*area*/) {
  SelectPaintFont();
  DrawAll();
}

void ModelViewPort::DrawAll() {
  GetCanvas().Clear(IsPrinting() ? platform::kWhite : GetTreeColor(TreeColor::Background));
  DrawRoots();
}

void ModelViewPort::DrawRoots() {
  for (const ViewNode* root : RootViewNodes()) DrawSubtree(*root, nullptr);
}

void ModelViewPort::DrawSubtree(const ViewNode& item, const ViewNode* parent) {
  if (item.IsElided() || !Mapping().Reaches(item.GetExtent())) return;
  if (item.IsShown()) {
    if (IsPrinting()) MarkPrintedItem(item);
    // In a tree, an occurrence indicator draws its content itself.
    const bool drawnByParent =
        parent && parent->IsOccurrence() && Orientation() != ViewType::IndentedList;
    if (drawsItems_ && !drawnByParent) item.Draw(*this, ItemMode::AsViewDecides);
  }
  if (item.IsEllipsis()) return;
  for (const ViewNode* child : item.Children()) DrawSubtree(*child, &item);
}

}  // namespace varnolt
