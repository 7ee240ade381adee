// Nepali names of the job categories (keys: jobCategory_<category id>).
const jobCategories: Record<string, string> = {
  jobCategory_delivery_driver: "डेलिभरी र चालक",
  jobCategory_delivery_local: "डेलिभरी",
  jobCategory_delivery_keivan: "हल्का मालवाहक भ्यान चालक",
  jobCategory_route_delivery: "तोकिएको रुटमा डेलिभरी",
  jobCategory_driver_truck: "मझौला र ठूलो ट्रक",
  jobCategory_long_haul_truck: "लामो दूरीको ट्रक",
  jobCategory_unic_crane_truck: "क्रेनसहितको ट्रक (युनिक)",
  jobCategory_refrigerated_truck: "रेफ्रिजेरेटेड ट्रक",
  jobCategory_container_trailer: "कन्टेनर ट्रेलर",
  jobCategory_tanker_hazmat_driver: "ट्यांकर र खतरनाक सामान",
  jobCategory_tow_carrier_driver: "टो ट्रक र कार क्यारियर",
  jobCategory_concrete_mixer_driver: "कंक्रिट मिक्सर र पम्प ट्रक",
  jobCategory_heavy_equipment_driver: "डम्प ट्रक र विशेष सवारी",
  jobCategory_tech_forklift: "फोर्कलिफ्ट",
  jobCategory_japan_post_bike: "हुलाक र मोटरसाइकल कुरियर",
  jobCategory_newspaper_delivery: "पत्रिका र बिहानै डेलिभरी",
  jobCategory_bike_delivery: "बाइकबाट खाना डेलिभरी",
  jobCategory_driver_taxi: "ट्याक्सी र भाडाको कार",
  jobCategory_daiko_kaiso_driver: "प्रतिनिधि चालक र गाडी सार्ने चालक",
  jobCategory_driver_bus: "बस चालक",
  jobCategory_shuttle_care_driver: "सटल र हेरचाह ट्याक्सी",
  jobCategory_moving: "घर सार्ने काम",
};

export default jobCategories;
