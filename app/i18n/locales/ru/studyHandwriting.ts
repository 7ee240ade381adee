// Russian feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: 'Верно!',
  studyHandwritingWrongDirection: 'Обратное направление',
  studyHandwritingWrongStart: 'Начните с точки',
  studyHandwritingOffPath: 'Повторите по линии',
  studyHandwritingMissingHane: 'Сделайте чёткий крючок (ханэ) в конце!',
  studyHandwritingExtraHane: 'Завершите чёткой остановкой (томэ), без крючка!',
  studyHandwritingWrongStrokeOrder: 'Проверьте порядок черт!',
};

export default studyHandwriting;
