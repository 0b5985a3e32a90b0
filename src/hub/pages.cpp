/*
 * Keeps the lists of pages and extras that other files register, and tells nodes when the pages'
 * height changes. Entries add themselves as they are constructed; the hub then reads pages in tab
 * order, and extras filtered by spot and by whether they are wanted.
 */
#include "hub/pages.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace vorby::hub {
namespace {

/// Lays its page out again when the screen grows taller or shorter.
class PageHeight : public Component {
 public:
  std::function<void(float)> stretch;
  float extra = 0;

  void LateUpdate() override {
    const float now = ExtraPageHeight();
    if (now == extra) return;
    extra = now;
    stretch(extra);
  }
};

template <class Entry>
std::vector<Entry>& Registered() {
  // Made on first use, so entries at namespace scope in other files can register in whatever order
  // those files are initialised.
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

float ExtraPageHeight() { return std::max(0.f, SafeScreen().size().y - kStage.size().y); }

void OnPageHeight(Ref<Node> node, std::function<void(float extra)> stretch) {
  const auto height = node->Add<PageHeight>();
  // Stored before the first call, so that LateUpdate does not repeat it for an unchanged height.
  height->extra = ExtraPageHeight();
  stretch(height->extra);
  height->stretch = std::move(stretch);
}

PageEntry::PageEntry(Page page) {
  std::vector<Page>& pages = Registered<Page>();
  const auto later = std::find_if(pages.begin(), pages.end(), [&](const Page& other) { return other.tab > page.tab; });
  pages.insert(later, std::move(page));
}

ExtraEntry::ExtraEntry(Extra extra) { Registered<Extra>().push_back(std::move(extra)); }

const std::vector<Page>& Pages() { return Registered<Page>(); }

bool HasPage(Tab tab) {
  return std::any_of(Pages().begin(), Pages().end(), [tab](const Page& page) { return page.tab == tab; });
}

std::vector<Extra> ExtrasAt(Extra::Spot spot) {
  // A copy, so the filtering leaves the registered list whole.
  std::vector<Extra> extras = Registered<Extra>();
  std::erase_if(extras, [spot](const Extra& extra) { return extra.spot != spot || (extra.wanted && !extra.wanted()); });
  return extras;
}

}  // namespace vorby::hub
