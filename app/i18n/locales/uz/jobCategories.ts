// Uzbek names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "Yetkazib berish va haydovchilik",
  jobCategory_delivery_local: "Yetkazib berish",
  jobCategory_delivery_keivan: "Kei-van haydovchisi (yengil yuk)",
  jobCategory_route_delivery: "Marshrut bo'yicha yetkazish",
  jobCategory_driver_truck: "O'rta va katta yuk mashinasi",
  jobCategory_long_haul_truck: "Uzoq masofali yuk tashish",
  jobCategory_unic_crane_truck: "Kranli yuk mashinasi (Unic)",
  jobCategory_refrigerated_truck: "Muzlatgichli yuk mashinasi",
  jobCategory_container_trailer: "Konteyner va tirkama (fura)",
  jobCategory_tanker_hazmat_driver: "Sisterna va xavfli yuklar",
  jobCategory_tow_carrier_driver: "Evakuator va avtovoz",
  jobCategory_concrete_mixer_driver: "Beton aralashtirgich va nasos mashinasi",
  jobCategory_heavy_equipment_driver: "Samosval va maxsus texnika",
  jobCategory_tech_forklift: "Forklift (yuklagich)",
  jobCategory_japan_post_bike: "Pochta va mototsikl kuryeri",
  jobCategory_newspaper_delivery: "Gazeta va erta tonggi yetkazish",
  jobCategory_bike_delivery: "Mototsiklda ovqat yetkazish",
  jobCategory_driver_taxi: "Taksi va ijara avtomobili",
  jobCategory_daiko_kaiso_driver: "O'rinbosar haydovchi va avtomobil haydab borish",
  jobCategory_driver_bus: "Avtobus haydovchisi",
  jobCategory_shuttle_care_driver: "Xodimlar tashish va ijtimoiy taksi",
  jobCategory_moving: "Ko'chish xizmati",
};

export default jobCategories;
