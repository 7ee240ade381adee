// Uzbek feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: "To'g'ri!",
  studyHandwritingWrongDirection: "Yo'nalish teskari",
  studyHandwritingWrongStart: "Boshlang'ich nuqtadan boshlang",
  studyHandwritingOffPath: "Chiziq bo'ylab qayta yozing",
  studyHandwritingMissingHane: "Oxirida ilgak (はね) qiling!",
  studyHandwritingExtraHane: "Oxirida to'xtating (とめ), ilgaksiz!",
  studyHandwritingWrongStrokeOrder: "Chizish tartibini tekshiring!",
};

export default studyHandwriting;
