// Driving school detail: loading, ended listing, price, address, phone, applying.
export default {
  schoolLoading: "Loading…",
  schoolNotFound: "This driving school is no longer listed.",
  schoolCustomPrice: "Custom price",
  schoolCourses: "Courses",
  schoolAddress: "Address",
  schoolAddressMaskedNotice: "Detailed address will be disclosed when interview is scheduled",
  schoolStation: "Nearest station",
  schoolPhone: "Phone",
  schoolPhoneHidden: "Disclosed after interview/application",
  schoolEmail: "E-mail",
  schoolApplyNow: "Apply Now",
  schoolApplied: "Applied",
};
