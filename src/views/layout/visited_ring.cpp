/*
 * Keeps a trail of sideways moves in a ring of item references: Push lays it, Step follows it, and
 * both find the neighbouring slot through Beside.
 */
#include "views/layout/visited_ring.h"

namespace varnolt {
namespace {

bool IsSideways(InsertMode move) { return move == InsertMode::Before || move == InsertMode::After; }

}  // namespace

void VisitedRing::Reset(ViewNode* item) {
  items_.fill({});
  index_ = 0;
  items_[index_] = item;
}

ViewNode* VisitedRing::Step(InsertMode move) {
  ViewNode* item = IsSideways(move) ? items_[Beside(move)].Get() : nullptr;
  if (item) index_ = Beside(move);
  return item;
}

void VisitedRing::Push(InsertMode move, ViewNode* item) {
  if (!IsSideways(move)) return;
  index_ = Beside(move);
  items_[index_] = item;
  // Ends the trail here; otherwise a full circle would lead on into the oldest items.
  items_[Beside(move)] = {};
}

std::size_t VisitedRing::Beside(InsertMode move) const {
  // Adding kSize - 1 steps back without going below zero: Before takes 0 to 19.
  return (index_ + (move == InsertMode::After ? 1 : kSize - 1)) % kSize;
}

}  // namespace varnolt
