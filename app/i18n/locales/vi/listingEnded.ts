// Vietnamese texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: 'Tin tuyển dụng này đã kết thúc',
  jdListingEndedText: 'Đã ngừng nhận hồ sơ. Hãy xem các việc làm khác.',
  jdApplyClosed: 'Đã đóng',
};

export default listingEnded;
