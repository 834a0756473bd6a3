// The stand-ins for the platform's dialogs: alerts and the store's review.

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/ui/Text.h"
#include "services/NativeAlerts.h"
#include "services/StoreReview.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/StandIns.h"
#include "services/local/SystemLook.h"

namespace Services::Local {
namespace {

/// A modal card: a medallion, a title, room for a body and two buttons.
class Dialog {
public:
    // Builds the card on a layer of its own. This object is only a builder: callers let it go out
    // of scope while the card stays up, so whatever a click needs must be copied into its handler.
    Dialog(const char* name, const char* emoji, const std::string& title, std::function<void(int)> answered)
        : _answered(std::move(answered)) {
        Input::ReleaseAll();
        Canvas& canvas = Look::Layer(name, Look::Depth::Dialog);
        Image::Create(canvas, "Shade", Look::Ink.WithAlpha(0.6f)).Stretched();
        RectTransform& card = Look::Card(canvas, {880, 940});
        Look::Medallion(card, emoji, Look::Violet, 240).At(Anchors::Top, {0, 0});
        Text::Create(card, "Title", title, 80, Look::Ink).AlongTop(110, 135);
        _root = canvas.Object();
        _card = card;
    }

    RectTransform& AddBody() const {
        return RectTransform::Create(*_card, "Body").Spanning({0, 0}, {1, 1}, {70, 255, 70, 430});
    }

    /// Answer 0 is the upper button and 1 the lower.
    Button& AddButton(int answer, const char* name, const std::string& label) const {
        // The two places are 175 units apart, which leaves 25 between buttons 150 high. A lone
        // button 0 keeps the upper place.
        return Look::LipButton(*_card, name, label, answer == 0 ? Look::Green : Look::Blue)
            .At(Anchors::Bottom, {0, answer == 0 ? 310 : 135})
            .Sized({720, 150})
            .OnClick([answer, root = _root, answered = _answered] {
                // The dialog is removed first, so `answered` runs once it has closed, as
                // `NativeAlerts::Show` promises, and may open another.
                Look::Remove(root);
                answered(answer);
            });
    }

private:
    Ref<GameObject> _root;
    Ref<RectTransform> _card;
    std::function<void(int)> _answered;
};

class LocalAlerts final : public NativeAlerts {
public:
    // Returns while the alert is still up. `done` moves into the dialog, which gives a copy to
    // each button, and the click on one of them calls it.
    void Show(const Alert& alert, std::function<void(int)> done) override {
        const Dialog dialog(Names::Alert, "🔒", alert.title, std::move(done));
        Text::Create(dialog.AddBody(), "Message", alert.message, 52, Look::SoftInk).BestFit(40);
        dialog.AddButton(0, Names::AlertFirst, alert.firstButton);
        if (!alert.secondButton.empty()) dialog.AddButton(1, Names::AlertSecond, alert.secondButton);
        Announce("alerts", "show", {{"title", alert.title}, {"message", alert.message}});
    }
};

/// Five stars, lit up to the one last touched.
class StarRow final : public Component {
public:
    int Rating() const { return _rating; }

private:
    static constexpr int StarCount = 5;

    void OnCreate() override {
        // One sprite, painted on first use, serves every star of every row; `Rate` tells lit from
        // unlit by the image's colour alone.
        static const SpritePtr star =
            Painter(144, 144).Outlined(Path::Star({72, 76}, 60, 31), Colors::White, 7, Look::Ink).ToSprite();
        for (int rating = 1; rating <= StarCount; ++rating) {
            // Star 3 sits in the middle: at 148 units apart, the offsets run from -296 to 296.
            Button& button = Button::Create(Object(), "Star" + std::to_string(rating), star)
                                 .At({float(rating - 3) * 148, 45})
                                 .OnClick(this, [this, rating] { Rate(rating); });
            _stars.push_back(button.Object().Get<Image>());
        }
        // The row starts with all stars lit. This has to follow the loop, because `Rate` colours
        // all five images by index.
        Rate(StarCount);
    }

    void Rate(int rating) {
        _rating = rating;
        // Ratings count from 1 and `i` from 0, so a rating of 3 lights images 0, 1 and 2.
        for (int i = 0; i < StarCount; ++i) _stars[i]->SetColor(i < rating ? Look::Gold : Look::Mist);
    }

    std::vector<Ref<Image>> _stars;
    int _rating = 0;
};

class LocalStoreReview final : public StoreReview {
public:
    void RequestFlow(std::function<void(ReviewError, const ReviewInfo&)> done) override {
        NextFrame([done] {
            // The faults are read when the answer goes out, a frame after the request. Being
            // offline fails the request too, without the review's own switch.
            const bool failed = CurrentFaults().failedReview || CurrentFaults().offline;
            done(failed ? ReviewError::ErrorRequestingFlow : ReviewError::NoError, {failed ? "" : "local"});
        });
    }

    void LaunchFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) override {
        // An info without a token opens no dialog. The refusal waits for the next frame, so `done`
        // does not run inside the call.
        if (info.token.empty()) return NextFrame([done] { done(ReviewError::ErrorLaunchingFlow); });
        // The number of the button is dropped: "Submit" and "Not now" both end in `NoError`,
        // because the interface does not report what the player said.
        const Dialog dialog(Names::Review, "💖", "Rate Pellucine", [done](int) { done(ReviewError::NoError); });
        RectTransform& body = dialog.AddBody();
        const Ref<StarRow> stars = body.Object().Add<StarRow>();
        Text::Create(body, "Note", "Your rating stays on this device.", 42, Look::SoftInk).AlongBottom(70, 10);
        dialog.AddButton(0, Names::ReviewSubmit, "Submit").OnClick([stars] {
            // The rating goes out only in this record; `done` never receives it.
            Announce("review", "submit", {{"stars", stars->Rating()}});
        });
        dialog.AddButton(1, Names::ReviewDismiss, "Not now");
        Announce("review", "show");
    }
};

}  // namespace

std::shared_ptr<NativeAlerts> MakeAlerts() {
    return std::make_shared<LocalAlerts>();
}
std::shared_ptr<StoreReview> MakeStoreReview() {
    return std::make_shared<LocalStoreReview>();
}

}  // namespace Services::Local
