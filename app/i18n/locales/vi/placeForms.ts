// Vietnamese texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "Không tìm thấy mục phù hợp",
  placePickerCustomLabel: "Khác (nhập trực tiếp):",
  placePickerSearch: "Tìm kiếm",
  placePickerUse: "Chọn",
  branchCheckMissing: "Thiếu thông tin chi nhánh",
  branchCheckName: "Vui lòng nhập tên chi nhánh",
  branchCheckPostalRequired: "Vui lòng nhập mã bưu điện",
  branchCheckPostalFormat: "Mã bưu điện gồm 7 chữ số (ví dụ: 100-0001)",
  branchCheckPrefecture: "Vui lòng chọn tỉnh",
  branchCheckCity: "Vui lòng nhập thành phố/quận",
  branchCheckTown: "Vui lòng nhập tên phố và số nhà",
  branchCheckPhoneRequired: "Vui lòng nhập số điện thoại",
  branchCheckPhoneFormat: "Số điện thoại không đúng định dạng (ví dụ: 03-1234-5678)",
  branchCheckWalk: "Thời gian đi bộ (phút) phải là số",
  branchCheckHeadcount: "Số người cần tuyển phải từ 1 trở lên",
};

export default placeForms;
