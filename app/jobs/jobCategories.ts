// The job categories of the marketplace: one category for drivers with its subcategories, named in the
// seven UI languages.
import { tableText } from '../i18n/tableText';

export interface JobSubcategory {
  id: string;
  name: string;
  nameUz: string;
  nameEn: string;
  nameRu: string;
  nameZh: string;
  nameVi: string;
  nameNe: string;
}

export interface JobCategory extends JobSubcategory {
  icon: string;
  subcategories: JobSubcategory[];
}

const SUBCATEGORY_IDS = [
  'delivery_local', 'delivery_keivan', 'route_delivery', 'driver_truck', 'long_haul_truck', 'unic_crane_truck',
  'refrigerated_truck', 'container_trailer', 'tanker_hazmat_driver', 'tow_carrier_driver', 'concrete_mixer_driver',
  'heavy_equipment_driver', 'tech_forklift', 'japan_post_bike', 'newspaper_delivery', 'bike_delivery', 'driver_taxi',
  'daiko_kaiso_driver', 'driver_bus', 'shuttle_care_driver', 'moving',
];

// The names live in the translation tables (jobCategory_<id>); each entry carries them per language.
function fromId(id: string): JobSubcategory {
  const key = `jobCategory_${id}`;
  return {
    id,
    name: tableText('ja', key),
    nameUz: tableText('uz', key),
    nameEn: tableText('en', key),
    nameRu: tableText('ru', key),
    nameZh: tableText('zh', key),
    nameVi: tableText('vi', key),
    nameNe: tableText('ne', key),
  };
}

export const jobCategories: JobCategory[] = [
  {
    ...fromId('delivery_driver'),
    icon: '🚚',
    subcategories: SUBCATEGORY_IDS.map(fromId),
  },
];

const NAME_FIELDS: Record<string, keyof JobSubcategory> = {
  ja: 'name', uz: 'nameUz', en: 'nameEn', ru: 'nameRu', zh: 'nameZh', vi: 'nameVi', ne: 'nameNe',
};

export function categoryName(entry: JobSubcategory, language: string): string {
  const field = NAME_FIELDS[language.slice(0, 2).toLowerCase()] ?? 'nameEn';
  return entry[field] || entry.nameEn || entry.name;
}

export function findCategory(id: string): JobSubcategory | undefined {
  for (const category of jobCategories) {
    if (category.id === id) return category;
    const sub = category.subcategories.find((s) => s.id === id);
    if (sub) return sub;
  }
  return undefined;
}
