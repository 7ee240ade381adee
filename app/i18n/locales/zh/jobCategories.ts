// Chinese names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "配送・司机类",
  jobCategory_delivery_local: "配送",
  jobCategory_delivery_keivan: "轻型货车司机",
  jobCategory_route_delivery: "固定路线配送",
  jobCategory_driver_truck: "中型・大型卡车",
  jobCategory_long_haul_truck: "长途卡车",
  jobCategory_unic_crane_truck: "随车吊卡车",
  jobCategory_refrigerated_truck: "冷藏冷冻车",
  jobCategory_container_trailer: "海运集装箱拖车",
  jobCategory_tanker_hazmat_driver: "油罐车・危险品运输",
  jobCategory_tow_carrier_driver: "拖车・轿运车",
  jobCategory_concrete_mixer_driver: "混凝土搅拌车・泵车",
  jobCategory_heavy_equipment_driver: "自卸车・特种车辆",
  jobCategory_tech_forklift: "叉车",
  jobCategory_japan_post_bike: "邮递・摩托快递",
  jobCategory_newspaper_delivery: "送报・清晨配送",
  jobCategory_bike_delivery: "摩托・外卖配送",
  jobCategory_driver_taxi: "出租车・包车",
  jobCategory_daiko_kaiso_driver: "代驾・车辆调运司机",
  jobCategory_driver_bus: "公交・大巴司机",
  jobCategory_shuttle_care_driver: "接送・福祉出租车",
  jobCategory_moving: "搬家作业",
};

export default jobCategories;
