#pragma once

namespace varnolt {

// Chooses the colours of the trees, one component after the other.
class ComponentColorDlg {
 public:
  // OK, and so true, stores them and the custom colours. The caller has the views repainted.
  static bool Run();
};

}  // namespace varnolt
