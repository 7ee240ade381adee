// English names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "Delivery and driving",
  jobCategory_delivery_local: "Delivery",
  jobCategory_delivery_keivan: "Light cargo van driver",
  jobCategory_route_delivery: "Route delivery",
  jobCategory_driver_truck: "Medium and heavy trucks",
  jobCategory_long_haul_truck: "Long-haul truck",
  jobCategory_unic_crane_truck: "Crane truck (Unic)",
  jobCategory_refrigerated_truck: "Refrigerated truck",
  jobCategory_container_trailer: "Container trailer",
  jobCategory_tanker_hazmat_driver: "Tanker and hazardous goods",
  jobCategory_tow_carrier_driver: "Tow truck and car carrier",
  jobCategory_concrete_mixer_driver: "Concrete mixer and pump truck",
  jobCategory_heavy_equipment_driver: "Dump truck and special vehicles",
  jobCategory_tech_forklift: "Forklift",
  jobCategory_japan_post_bike: "Postal and motorbike courier",
  jobCategory_newspaper_delivery: "Newspaper and early-morning delivery",
  jobCategory_bike_delivery: "Bike and food delivery",
  jobCategory_driver_taxi: "Taxi and hire car",
  jobCategory_daiko_kaiso_driver: "Designated and relocation driver",
  jobCategory_driver_bus: "Bus driver",
  jobCategory_shuttle_care_driver: "Shuttle and care taxi",
  jobCategory_moving: "Moving and removals",
};

export default jobCategories;
