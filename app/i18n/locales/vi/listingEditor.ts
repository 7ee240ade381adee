// Vietnamese texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "Nơi làm việc",
  adScopeHeadquarters: "Tại trụ sở chính",
  adScopeBranch: "Theo từng chi nhánh",
  adBranchDefaultName: "Chi nhánh ",
  adBranchName: "Tên chi nhánh",
  adTrainLine: "Tuyến tàu",
  adWalkMinutes: "Đi bộ từ ga (phút)",
  adHeadcount: "Số người cần tuyển",
  adBranchPhonePrivate: "Không công khai số điện thoại",
  adBranchPhonePrivateHint: "Ứng viên sẽ thấy",
  adRemoveBranch: "Xóa chi nhánh này",
  adAddBranch: "+ Thêm chi nhánh",
  selectPrefecture: "Chọn tỉnh",
  adCoursePrices: "Học phí từng khóa (đã gồm thuế)",
  adCourseSubsidy: "Được hưởng trợ cấp đào tạo",
  adPriceSummary: "Học phí hiển thị",
};

export default listingEditor;
