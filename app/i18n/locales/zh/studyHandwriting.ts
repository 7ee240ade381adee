// Chinese feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: '很好!',
  studyHandwritingWrongDirection: '笔顺方向反了',
  studyHandwritingWrongStart: '请从起点落笔',
  studyHandwritingOffPath: '请沿笔画轨迹书写',
  studyHandwritingMissingHane: '末尾请写出干脆的「勾（はね）」！',
  studyHandwritingExtraHane: '末尾请稳稳「顿笔（とめ）」，不要带勾！',
  studyHandwritingWrongStrokeOrder: '请确认笔顺！',
};

export default studyHandwriting;
