/*
 * Builds the grown-ups' page once, hidden, with its button, and leaves the rest to tap handlers.
 * The handlers capture references to the page's parts by value, since they run long after the
 * function has returned. The page has one area with two fillings, a scrolling text and a short
 * message, and a tab shows one while hiding the other. The button goes through the parental gate,
 * whose callback opens the page at the agreement.
 */
#include "editions/home/grown_ups.h"

#include "editions/home/feedback.h"
#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"

namespace vorby {
namespace {

constexpr Vec2 kTextWindow{22, 8};
constexpr float kParagraphGap = 0.5f;

using namespace home_text;

/// The paragraphs of each text in the table's file of the grown-ups' page, the first and the one after the last.
struct Paragraphs {
  int first, end;
};
// So the agreement is paragraphs 7 to 12 and the privacy text 13 to 17.
constexpr Paragraphs kAgreement{7, 13}, kPrivacy{13, 18};
// These number both the tab's word in the text file and, for the first three, its place in tabs,
// so the two orders must agree.
constexpr int kAgreementTab = 0, kPrivacyTab = 1, kRateTab = 2, kTellUsTab = 3;
constexpr int kRateThanks = 4, kNoInternet = 5, kVersion = 6;

/// The paragraphs, one below another, in a list with a scroll bar.
void FillText(Ref<CustomScrollView> list, Paragraphs paragraphs) {
  // The same list serves both texts, so the earlier one goes first.
  list->Clear();
  for (int paragraph = paragraphs.first; paragraph < paragraphs.end; ++paragraph) {
    const Ref<Label> label = AddLabel(list->content, HomeText(kGrownUps, paragraph), {},
                                      {.size = 6.5f,
                                       .box = {kTextWindow.x - 1.2f, 0},
                                       .align = Align::Left,
                                       .upright = Upright::Top,
                                       .name = "Paragraph"});
    // The box is given a height of 0, so the space needed is measured from the text as laid out.
    const float height = label->localBounds().size().y + kParagraphGap;
    const Vec2 place = list->NextPlace(height);
    // The text hangs from its top, so it starts half its height above the place given: 1.5 up for
    // a height of 3.
    label->SetLocalPosition({place.x - 0.3f, place.y + height / 2});
  }
}

}  // namespace

void GrownUpsCorner(Ref<Node> parent, Vec3 buttonPlace, Ref<ParentalGate> gate) {
  const kit::Dialog page = kit::Popup(parent, "GrownUps", HomeText(kFeedback, 0), {26, 15});
  const Ref<CustomScrollView> text = kit::ScrollList(page.card, {0, -1.9}, kTextWindow);
  const Ref<Object> thanks = NewObject(page.card, "Thanks");
  const Ref<Label> thanksText =
      AddLabel(thanks, HomeText(kGrownUps, kRateThanks), {0, -1.1}, {.size = 8, .box = {20, 6}, .name = "ThanksText"});
  thanks->SetActive(false);
  constexpr Vec2 kTab{5.8, 1.7};
  const auto tab = [&](float x, int words, Colour colour, const char* name) {
    return kit::Button(page.card, {x, 3.9}, HomeText(kGrownUps, words),
                       {.size = kTab, .colour = colour, .fontSize = 7, .name = name});
  };
  const std::vector<Ref<GenericMenus>> tabs = {tab(-9.3, kAgreementTab, kit::kCalm, "Agreement"),
                                               tab(-3.1, kPrivacyTab, kit::kCalm, "Privacy"),
                                               tab(3.1, kRateTab, kit::kAttention, "Rate Vorby")};
  // The page shown wears the ring of its tab.
  const auto choose = [tabs](int chosen) {
    // Sets every tab, so the earlier ring goes; -1 matches none and clears them all.
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetToggled(i == chosen);
  };
  const auto show = [text, thanks, choose](Paragraphs paragraphs) {
    choose(paragraphs.first == kAgreement.first ? kAgreementTab : kPrivacyTab);
    thanks->SetActive(false);
    text->SetActive(true);
    FillText(text, paragraphs);
  };
  tabs[kAgreementTab]->OnTap([show] { show(kAgreement); });
  tabs[kPrivacyTab]->OnTap([show] { show(kPrivacy); });
  tabs[kRateTab]->OnTap([text, thanks, thanksText, choose] {
    choose(kRateTab);
    // Written again at each tap, since the same label also tells of a missing connection.
    thanksText->text = HomeText(kGrownUps, kRateThanks);
    text->SetActive(false);
    thanks->SetActive(true);
  });
  kit::Button(page.card, {9.3, 3.9}, HomeText(kGrownUps, kTellUsTab),
              {.size = kTab, .colour = kit::kGo, .fontSize = 7, .name = "Tell us"})
      ->OnTap([root = page.root, text, thanks, thanksText, choose] {
        const HomeAppSettings& settings = *HomeAppSettings::settings;
        if (settings.hasInternetConnection && settings.feedback) {
          // The page is hidden first, so the form does not share the screen with it. Write skips
          // the gate, which was passed on the way in.
          root->SetActive(false);
          return settings.feedback->Write();
        }
        // "Tell us" is not in tabs, so no tab wears the ring.
        choose(-1);
        thanksText->text = HomeText(kGrownUps, kNoInternet);
        text->SetActive(false);
        thanks->SetActive(true);
      });
  const Ref<GenericMenus> close = kit::IconButton(page.card, {12, 6.5}, "Close", "close");
  close->hotkey = "escape";
  close->OnTap([root = page.root] { root->SetActive(false); });
  AddLabel(
      page.card, HomeText(kGrownUps, kVersion, device::Version()), {9.6, -6.7},
      {.size = 5.5f, .colour = kit::kSoftText, .box = {6, 1}, .align = Align::Right, .bold = false, .name = "Version"});
  page.root->SetActive(false);

  // In the bottom left corner of any screen, as the coins and the settings keep to its top right.
  KeepToEdges(
      kit::Button(
          parent, buttonPlace, HomeText(kMenu, 6),
          {.size = {6.4, 1.8}, .colour = kit::kCalm, .icon = "art/ui/person", .fontSize = 7, .name = "Grown-ups"}),
      {-1, -1})
      ->OnTap([gate, root = page.root, show] {
        gate->Open([root, show] {
          root->SetActive(true);
          show(kAgreement);
        });
      });
}

}  // namespace vorby
