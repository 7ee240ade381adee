// Vietnamese feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: 'Đúng rồi!',
  studyHandwritingWrongDirection: 'Ngược chiều nét',
  studyHandwritingWrongStart: 'Bắt đầu từ điểm tròn',
  studyHandwritingOffPath: 'Viết theo đúng đường nét',
  studyHandwritingMissingHane: 'Hãy móc gọn (hane) ở cuối nét!',
  studyHandwritingExtraHane: 'Kết thúc bằng nét dừng (tome), không móc!',
  studyHandwritingWrongStrokeOrder: 'Hãy kiểm tra lại thứ tự nét!',
};

export default studyHandwriting;
