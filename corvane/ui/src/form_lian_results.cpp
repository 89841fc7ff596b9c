// The sheet's results against the inputs on screen: program writes that
// raise the change reactions even when the text stays, and the review after
// every change that clears or strikes out what no longer belongs.
#include "corvane/form_lian.h"

#include <QLabel>
#include <QLineEdit>

#include "suiteui/look.h"

namespace corvane {

using suiteui::Q;
using suiteui::U8;

namespace {

std::string Text(const QLineEdit* box) { return U8(box->text()); }

// A shown result that what its computation gives for the inputs on screen
// no longer confirms (a failing computation confirms nothing).
template <class Computed>
bool NoLongerCurrent(const QString& shown, const Computed& now) {
  return !shown.isEmpty() && !(now.ok() && Q(now.value) == shown);
}

// A result that is there and is what its computation gives now.
bool Confirmed(const QString& shown, const Outcome<std::string>& now) {
  return !shown.isEmpty() && now.ok() && Q(now.value) == shown;
}

}  // namespace

void FormLian::WriteBox(QLineEdit* box, const QString& text) {
  if (box->text() != text) {
    box->setText(text);  // Qt raises the change and its reactions
    return;
  }
  // The same text written again: Qt stays silent, but what follows from the
  // box must still be worked out anew from the other inputs (a new ka must
  // reach Fq through an unchanged F1, a new z1 must reach a through an
  // unchanged Lp).
  for (const auto& [changed, reaction] : changeReactions_) {
    if (changed == box) (this->*reaction)();
  }
}

QLineEdit* FormLian::RatioBox(RatioField field) const {
  switch (field) {
    case RatioField::N1: return ui_.Textn1;
    case RatioField::N2: return ui_.Textn2;
    case RatioField::I: return ui_.Texti;
  }
  return ui_.Texti;
}

void FormLian::OnRatioFieldTyped(RatioField field) {
  if (ratioFill_ == field) ratioFill_.reset();
}

void FormLian::ReviewResults() {
  // A clearing write sets off reactions and further reviews; they are folded
  // into this one, which goes round until nothing more changes.
  if (reviewing_) {
    reviewAgain_ = true;
    return;
  }
  reviewing_ = true;
  do {
    reviewAgain_ = false;
    ClearResultsNoLongerCurrent();
  } while (reviewAgain_);
  reviewing_ = false;
  MarkKeptResults();
}

void FormLian::ClearResultsNoLongerCurrent() {
  // The ratio box the speed box filled: cleared once n1 = i × n2 no longer
  // holds for it; entering the speed box fills it again.
  if (ratioFill_) {
    const RatioField field = *ratioFill_;
    const std::string n1 = field == RatioField::N1 ? std::string() : Text(ui_.Textn1);
    const std::string n2 = field == RatioField::N2 ? std::string() : Text(ui_.Textn2);
    const std::string i = field == RatioField::I ? std::string() : Text(ui_.Texti);
    const auto fill = CompleteRatio(n1, n2, i);
    const bool holds = fill.ok() && fill.value && fill.value->field == field &&
                       Q(fill.value->text) == RatioBox(field)->text();
    if (!holds) {
      ratioFill_.reset();
      WriteBox(RatioBox(field), {});
    }
  }

  // The results of the buttons: an empty box asks for the button again.
  if (NoLongerCurrent(ui_.Textpc->text(), DesignPower(Text(ui_.Textka), Text(ui_.Textp),
                                                      Text(ui_.Textkm), Text(ui_.Textkz)))) {
    WriteBox(ui_.Textpc, {});
  }
  const auto check = CheckChainSpeed(assumedBand_, Text(ui_.Textn1), Text(ui_.Textz1),
                                     Text(ui_.Textjieju), suiteui::UserNumberLocale());
  if (!ui_.Label22->text().isEmpty() &&
      !(check.ok() && Q(check.value.message) == ui_.Label22->text())) {
    ui_.Label22->clear();
  }
  if (NoLongerCurrent(ui_.Textf1->text(), WorkingTension(Text(ui_.Textp), Text(ui_.Textn1),
                                                         Text(ui_.Textz1), Text(ui_.Textjieju)))) {
    WriteBox(ui_.Textf1, {});  // its reaction empties Fq as well
  }
  if (!ui_.Textfq->text().isEmpty() &&
      (ui_.Textf1->text().isEmpty() ||
       NoLongerCurrent(ui_.Textfq->text(), ShaftLoad(Text(ui_.Textka), Text(ui_.Textf1))))) {
    WriteBox(ui_.Textfq, {});
  }
  const auto verdict =
      StaticSafety(Text(ui_.Textn1), Text(ui_.Textz1), Text(ui_.Textjieju), Text(ui_.TextQ),
                   Text(ui_.Textka), Text(ui_.Textp), Text(ui_.Textkf), Text(ui_.Textqq),
                   Text(ui_.Textshia), Text(ui_.Textzp), Text(ui_.Texts));
  if (!ui_.Label35->text().isEmpty() &&
      !(verdict.ok() && Q(verdict.value.verdict) == ui_.Label35->text())) {
    ui_.Label35->clear();
  }
}

void FormLian::MarkKeptResults() {
  // z2, Lp, a and Kf keep their text where the sheet does not recompute them
  // (Lp after a new z1 before there is a centre distance, Kf for an angle
  // not in the table, any of them when its computation fails); such a value,
  // and whatever rests on it, is struck out until it is computed again.
  const std::string z1 = Text(ui_.Textz1), z2 = Text(ui_.Textz2), lp = Text(ui_.Textlp);
  const bool z2Current = Confirmed(ui_.Textz2->text(), DrivenTeeth(Text(ui_.Texti), z1));
  const bool lpCurrent =
      z2Current && Confirmed(ui_.Textlp->text(), LinkCount(z1, z2, Text(ui_.Texta)));
  const bool aCurrent =
      lpCurrent &&
      Confirmed(ui_.Textshia->text(), ActualCentreDistance(Text(ui_.Textjieju), lp, z1, z2));
  const auto kf = SagFactorText(Text(ui_.Textjiao));
  const bool kfCurrent = !ui_.Textkf->text().isEmpty() && kf && Q(*kf) == ui_.Textkf->text();

  suiteui::ShowAsCurrent(*ui_.Textz2, z2Current || ui_.Textz2->text().isEmpty());
  suiteui::ShowAsCurrent(*ui_.Textlp, lpCurrent || ui_.Textlp->text().isEmpty());
  suiteui::ShowAsCurrent(*ui_.Textshia, aCurrent || ui_.Textshia->text().isEmpty());
  suiteui::ShowAsCurrent(*ui_.Textkf, kfCurrent || ui_.Textkf->text().isEmpty());
  suiteui::ShowAsCurrent(*ui_.Label35, (aCurrent && kfCurrent) || ui_.Label35->text().isEmpty());
}

}  // namespace corvane
