#include "model/declarations/declaration.h"

#include "model/declarations/declaration_index.h"

namespace varnolt {

void Declaration::Refile() {
  if (index_) index_->Refile(*this);
}

}  // namespace varnolt
