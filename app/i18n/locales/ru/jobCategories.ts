// Russian names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "Доставка и вождение",
  jobCategory_delivery_local: "Доставка",
  jobCategory_delivery_keivan: "Водитель лёгкого фургона (кэй)",
  jobCategory_route_delivery: "Доставка по маршруту",
  jobCategory_driver_truck: "Средние и тяжёлые грузовики",
  jobCategory_long_haul_truck: "Дальнобойные перевозки",
  jobCategory_unic_crane_truck: "Грузовик с краном-манипулятором",
  jobCategory_refrigerated_truck: "Рефрижератор",
  jobCategory_container_trailer: "Контейнерный тягач с прицепом",
  jobCategory_tanker_hazmat_driver: "Автоцистерна и опасные грузы",
  jobCategory_tow_carrier_driver: "Эвакуатор и автовоз",
  jobCategory_concrete_mixer_driver: "Бетономешалка и автобетононасос",
  jobCategory_heavy_equipment_driver: "Самосвал и спецтехника",
  jobCategory_tech_forklift: "Вилочный погрузчик",
  jobCategory_japan_post_bike: "Почта и мотокурьер",
  jobCategory_newspaper_delivery: "Доставка газет и ранние рейсы",
  jobCategory_bike_delivery: "Доставка еды на мотоцикле",
  jobCategory_driver_taxi: "Такси и автомобиль с водителем",
  jobCategory_daiko_kaiso_driver: "Трезвый водитель и перегон авто",
  jobCategory_driver_bus: "Водитель автобуса",
  jobCategory_shuttle_care_driver: "Развозка и социальное такси",
  jobCategory_moving: "Переезды",
};

export default jobCategories;
