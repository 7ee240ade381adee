// Japanese feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: 'いいね!',
  studyHandwritingWrongDirection: '向きが逆です',
  studyHandwritingWrongStart: '始点から書いてください',
  studyHandwritingOffPath: '線に沿って書き直しましょう',
  studyHandwritingMissingHane: 'はね（跳ね）を意識しよう！',
  studyHandwritingExtraHane: '最後はしっかり「とめ」よう！',
  studyHandwritingWrongStrokeOrder: '書き順を確認しよう！',
};

export default studyHandwriting;
