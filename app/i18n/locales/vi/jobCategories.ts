// Vietnamese names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "Giao hàng và lái xe",
  jobCategory_delivery_local: "Giao hàng",
  jobCategory_delivery_keivan: "Tài xế xe tải nhẹ (kei)",
  jobCategory_route_delivery: "Giao hàng theo tuyến cố định",
  jobCategory_driver_truck: "Xe tải cỡ trung và cỡ lớn",
  jobCategory_long_haul_truck: "Xe tải đường dài",
  jobCategory_unic_crane_truck: "Xe tải gắn cẩu (Unic)",
  jobCategory_refrigerated_truck: "Xe tải đông lạnh",
  jobCategory_container_trailer: "Xe đầu kéo container",
  jobCategory_tanker_hazmat_driver: "Xe bồn và hàng nguy hiểm",
  jobCategory_tow_carrier_driver: "Xe cứu hộ và xe chở ô tô",
  jobCategory_concrete_mixer_driver: "Xe trộn bê tông và xe bơm",
  jobCategory_heavy_equipment_driver: "Xe ben và xe chuyên dụng",
  jobCategory_tech_forklift: "Xe nâng",
  jobCategory_japan_post_bike: "Đưa thư và giao hàng bằng xe máy",
  jobCategory_newspaper_delivery: "Giao báo và giao hàng sáng sớm",
  jobCategory_bike_delivery: "Giao đồ ăn bằng xe máy",
  jobCategory_driver_taxi: "Taxi và xe cho thuê có tài xế",
  jobCategory_daiko_kaiso_driver: "Lái xe hộ và chuyển xe",
  jobCategory_driver_bus: "Tài xế xe buýt",
  jobCategory_shuttle_care_driver: "Xe đưa đón và taxi phúc lợi",
  jobCategory_moving: "Chuyển nhà",
};

export default jobCategories;
