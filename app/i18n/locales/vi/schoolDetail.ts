// Chi tiết trường dạy lái xe: đang tải, tin đã kết thúc, học phí, địa chỉ, điện thoại, đăng ký.
export default {
  schoolLoading: "Đang tải…",
  schoolNotFound: "Trường dạy lái xe này không còn được đăng.",
  schoolCustomPrice: "Học phí theo thỏa thuận",
  schoolCourses: "Khóa học",
  schoolAddress: "Địa chỉ",
  schoolAddressMaskedNotice: "Địa chỉ chi tiết sẽ được cung cấp khi lên lịch phỏng vấn",
  schoolStation: "Ga gần nhất",
  schoolPhone: "Điện thoại",
  schoolPhoneHidden: "Được cung cấp sau phỏng vấn/đăng ký",
  schoolEmail: "Email",
  schoolApplyNow: "Đăng ký nhập học",
  schoolApplied: "Đã đăng ký",
};
