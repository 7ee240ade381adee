// 驾校详情：加载、已下架、价格、地址、电话、报名。
export default {
  schoolLoading: "加载中…",
  schoolNotFound: "该驾校已不再发布。",
  schoolCustomPrice: "价格面议",
  schoolCourses: "课程",
  schoolAddress: "地址",
  schoolAddressMaskedNotice: "详细地址将在安排面试时公开",
  schoolStation: "最近车站",
  schoolPhone: "电话",
  schoolPhoneHidden: "面试或报名后公开",
  schoolEmail: "电子邮箱",
  schoolApplyNow: "报名入学",
  schoolApplied: "已报名",
};
