#include "editions/home/grown_ups.h"

#include "editions/home/feedback.h"
#include "editions/home/home_settings.h"
#include "engine/platform/device.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"

namespace vorby {
namespace {

constexpr Vec2 kTextWindow{22, 8};
constexpr float kParagraphGap = 0.5f;

constexpr const char* kAgreement[] = {
    "Vorby is a learning game for children in primary school. By playing it at home you agree to these few rules.",
    "The game is for your family's own use. Please do not copy it, sell it or take it apart.",
    "Gems and energy are part of the game and are won or bought with the game's own coins. They cannot be bought "
    "with real money, and they are worth nothing outside the game.",
    "Every purchase in the game first asks a question for grown-ups, so that a child cannot spend coins without you.",
    "We try hard to make every question and every answer right, and we mend any mistake that we find.",
    "The game is given as it is. We are not responsible for anything that happens because of playing it, beyond what "
    "the law says.",
};

constexpr const char* kPrivacy[] = {
    "The home edition keeps everything on this device: your child's scores, gems, energy and trophies.",
    "It asks for no name, no email address and no sign-in, and it sends nothing about your child anywhere.",
    ("Only what a grown-up types into the feedback form is sent to us, with the name of the screen it was sent from "
     "and the kind of device. Please do not type names or addresses into it."),
    "Removing the game from this device removes everything that it kept.",
    "The game shows no advertisements and has no links to other websites.",
};

constexpr char kRateThanks[] =
    "Thank you for playing Vorby! There is no app store here to leave a review in, so please tell your child's "
    "teacher or your friends what you think.";
constexpr char kNoInternet[] =
    "Sending us your thoughts needs the internet. Please try again when this device is online.";

/// The paragraphs, one below another, in a list with a scroll bar.
void FillText(Ref<CustomScrollView> list, std::span<const char* const> paragraphs) {
  list->Clear();
  for (const char* paragraph : paragraphs) {
    const Ref<Label> label = AddLabel(list->content, paragraph, {},
                                      {.size = 6.5f,
                                       .box = {kTextWindow.x - 1.2f, 0},
                                       .align = Align::Left,
                                       .upright = Upright::Top,
                                       .name = "Paragraph"});
    const float height = label->localBounds().size().y + kParagraphGap;
    const Vec2 place = list->NextPlace(height);
    label->SetLocalPosition({place.x - 0.3f, place.y + height / 2});
  }
}

}  // namespace

void GrownUpsCorner(Ref<Node> parent, Vec3 buttonPlace, Ref<ParentalGate> gate) {
  const kit::Dialog page = kit::Popup(parent, "GrownUps", "For grown-ups", {26, 15});
  const Ref<CustomScrollView> text = kit::ScrollList(page.card, {0, -1.9}, kTextWindow);
  const Ref<Object> thanks = NewObject(page.card, "Thanks");
  const Ref<Label> thanksText =
      AddLabel(thanks, kRateThanks, {0, -1.1}, {.size = 8, .box = {20, 6}, .name = "ThanksText"});
  thanks->SetActive(false);
  const auto show = [text, thanks](std::span<const char* const> paragraphs) {
    thanks->SetActive(false);
    text->SetActive(true);
    FillText(text, paragraphs);
  };
  constexpr Vec2 kTab{5.8, 1.7};
  kit::Button(page.card, {-9.3, 3.9}, "Agreement", {.size = kTab, .colour = kit::kCalm, .fontSize = 7})->OnTap([show] {
    show(kAgreement);
  });
  kit::Button(page.card, {-3.1, 3.9}, "Privacy", {.size = kTab, .colour = kit::kCalm, .fontSize = 7})->OnTap([show] {
    show(kPrivacy);
  });
  kit::Button(page.card, {3.1, 3.9}, "Rate Vorby", {.size = kTab, .colour = kit::kAttention, .fontSize = 7})
      ->OnTap([text, thanks, thanksText] {
        thanksText->text = kRateThanks;
        text->SetActive(false);
        thanks->SetActive(true);
      });
  kit::Button(page.card, {9.3, 3.9}, "Tell us", {.size = kTab, .colour = kit::kGo, .fontSize = 7})
      ->OnTap([root = page.root, text, thanks, thanksText] {
        const HomeAppSettings& settings = *HomeAppSettings::settings;
        if (settings.hasInternetConnection && settings.feedback) {
          root->SetActive(false);
          return settings.feedback->Write();
        }
        thanksText->text = kNoInternet;
        text->SetActive(false);
        thanks->SetActive(true);
      });
  kit::IconButton(page.card, {12, 6.5}, "Close", "close")->OnTap([root = page.root] { root->SetActive(false); });
  AddLabel(
      page.card, "Version: " + device::Version(), {9.6, -6.7},
      {.size = 5.5f, .colour = kit::kSoftText, .box = {6, 1}, .align = Align::Right, .bold = false, .name = "Version"});
  page.root->SetActive(false);

  kit::Button(parent, buttonPlace, "Grown-ups",
              {.size = {6.4, 1.8}, .colour = kit::kCalm, .icon = "art/ui/person", .fontSize = 7})
      ->OnTap([gate, root = page.root, show] {
        gate->Open([root, show] {
          root->SetActive(true);
          show(kAgreement);
        });
      });
}

}  // namespace vorby
