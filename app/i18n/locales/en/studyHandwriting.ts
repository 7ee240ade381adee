// English feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: 'Nice!',
  studyHandwritingWrongDirection: 'Reverse direction',
  studyHandwritingWrongStart: 'Start from the dot',
  studyHandwritingOffPath: 'Follow the stroke path',
  studyHandwritingMissingHane: 'Add a crisp hook (hane) at the end!',
  studyHandwritingExtraHane: 'End with a clean stop (tome), no hook!',
  studyHandwritingWrongStrokeOrder: 'Check stroke order!',
};

export default studyHandwriting;
