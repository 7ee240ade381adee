// Japanese names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "配送・ドライバー系",
  jobCategory_delivery_local: "配送・デリバリー",
  jobCategory_delivery_keivan: "軽貨物ドライバー",
  jobCategory_route_delivery: "ルート配送・定期便",
  jobCategory_driver_truck: "中型・大型トラック",
  jobCategory_long_haul_truck: "長距離トラック",
  jobCategory_unic_crane_truck: "ユニック車・クレーン付き",
  jobCategory_refrigerated_truck: "冷凍・冷蔵車・チルド便",
  jobCategory_container_trailer: "海上コンテナ・トレーラー",
  jobCategory_tanker_hazmat_driver: "タンクローリー・危険物",
  jobCategory_tow_carrier_driver: "レッカー車・キャリアカー",
  jobCategory_concrete_mixer_driver: "生コンミキサー・ポンプ車",
  jobCategory_heavy_equipment_driver: "ダンプ・特装車",
  jobCategory_tech_forklift: "フォークリフト",
  jobCategory_japan_post_bike: "郵便配達・バイク便",
  jobCategory_newspaper_delivery: "新聞配達・早朝便",
  jobCategory_bike_delivery: "バイク・フード便",
  jobCategory_driver_taxi: "タクシー・ハイヤー",
  jobCategory_daiko_kaiso_driver: "運転代行・回送ドライバー",
  jobCategory_driver_bus: "バス運転手",
  jobCategory_shuttle_care_driver: "送迎・福祉タクシー",
  jobCategory_moving: "引越し作業",
};

export default jobCategories;
