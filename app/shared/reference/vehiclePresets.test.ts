import { describe, expect, it } from 'vitest';
import { searchVehiclePresets, VEHICLE_ERAS, VEHICLE_PRESETS, vehiclePresetsFor } from './vehiclePresets';

const count = (key: 'type' | 'bodyStyle' | 'make' | 'era') =>
  Object.fromEntries([...new Set(VEHICLE_PRESETS.map((p) => p[key]))].map((v) => [v, VEHICLE_PRESETS.filter((p) => p[key] === v).length]));

describe('the vehicle presets', () => {
  it('are the 67 catalogue entries in their fixed order, with the catalogue\'s make, type, body and era counts', () => {
    expect(VEHICLE_PRESETS.map((p) => p.id).join(' ')).toBe(
      'ty_hiace ty_harrier ty_landcruiser300 ty_probox ty_scion_frs ty_alphard ty_camry ty_prius ty_crown ty_supra_jza80 ty_ae86_trueno ' +
      'ty_chaser_jzx100 ty_mr2_sw20 ty_2000gt_classic ty_celica_ta22 ns_skyline_sedan ns_gtr_r35 ns_caravan ns_serena ns_skyline_r34 ' +
      'ns_skyline_r32 ns_silvia_s15 ns_fairlady_z32 ns_fairlady_240z ns_skyline_kenmeri hd_civic_fl5 hd_nbox hd_vezel hd_nsx_na1 ' +
      'hd_s2000_ap1 hd_integra_dc2 hd_s600_classic mz_cx5 mz_roadster_nd mz_rx7_fd3s mz_rx7_fc3s mz_cosmo_classic sb_wrx_sti_vab ' +
      'sb_forester sb_impreza_22b mb_evo_vi_tm mb_evo_x mb_pajero_v55w iz_giga_10t iz_elf_2t iz_forward_4t iz_tx_classic hn_profia_10t ' +
      'hn_ranger_4t hn_dutro_2t hn_super_dolphin fs_supergreat_10t fs_canter_2t fs_fighter_4t fs_t951_classic ud_quon_10t ud_condor_4t ' +
      'lx_rx500h lx_lfa sz_jimny_sierra sz_carry_kei dh_hijet_truck dh_tanto inf_q50 inf_qx80 ac_nsx_type_s ac_integra_s',
    );
    expect(count('type')).toEqual({ car: 50, truck_10t: 6, truck_4t: 5, truck_2t: 3, kei_truck: 3 });
    expect(count('bodyStyle')).toEqual({ sedan: 21, hatchback: 14, suv: 9, wing_body: 8, van: 5, flatbed: 4, box_truck: 3, minivan: 2, dump_truck: 1 });
    expect(count('era')).toEqual({ modern: 42, jdm_golden: 17, classic: 8 });
    expect(count('make')).toEqual({
      Toyota: 15, Nissan: 10, Honda: 7, Mazda: 5, Isuzu: 4, Hino: 4, 'Mitsubishi Fuso': 4, Subaru: 3, Mitsubishi: 3,
      'UD Trucks': 2, Lexus: 2, Suzuki: 2, Daihatsu: 2, Infiniti: 2, Acura: 2,
    });
    expect(VEHICLE_PRESETS.filter((p) => p.photoUrl).map((p) => p.photoUrl!.replace('/images/presets/', ''))).toEqual([
      'toyota_hiace.jpg', 'toyota_harrier.jpg', 'toyota_landcruiser300.jpg', 'toyota_probox.jpg', 'toyota_scion_frs.jpg',
      'nissan_skyline.jpg', 'isuzu_giga.jpg', 'hino_profia.jpg', 'fuso_supergreat.jpg',
    ]);
    for (const p of VEHICLE_PRESETS) {
      expect(p.year, p.id).toMatch(/^(19[5-9]\d|20[0-2]\d)$/);
      for (const v of Object.values(p.specs)) expect(v, p.id).toMatch(/^\d+(\.\d+)?$/);
    }
  });

  it('keep the telling rows as the catalogue writes them', () => {
    const byId = (id: string) => VEHICLE_PRESETS.find((p) => p.id === id);
    expect(byId('iz_giga_10t')).toMatchObject({ make: 'Isuzu', modelJa: 'ギガ (10t大型トラック)', era: 'modern', year: '2024', type: 'truck_10t', bodyStyle: 'wing_body', specs: { height: '3.78', width: '2.49', length: '11.98', weight: '24.95' } });
    expect(byId('sz_carry_kei')).toMatchObject({ model: 'Carry Truck (DA16T)', type: 'kei_truck', bodyStyle: 'flatbed', photoUrl: null, specs: { height: '1.765', width: '1.475', length: '3.395', weight: '0.73' } });
    expect(byId('fs_t951_classic')).toMatchObject({ era: 'classic', year: '1972', type: 'truck_10t', bodyStyle: 'dump_truck', specs: { weight: '16.00' } });
    expect(VEHICLE_ERAS.map((e) => e.id)).toEqual(['all', 'classic', 'jdm_golden', 'modern']);
  });

  it('are listed per make and era and found by model, Japanese model or make', () => {
    expect(vehiclePresetsFor('isuzu').map((p) => p.id)).toEqual(['iz_giga_10t', 'iz_elf_2t', 'iz_forward_4t', 'iz_tx_classic']);
    expect(vehiclePresetsFor('Isuzu', 'classic').map((p) => p.id)).toEqual(['iz_tx_classic']);
    expect(searchVehiclePresets('キャンター').map((p) => p.id)).toEqual(['fs_canter_2t']);
    expect(searchVehiclePresets('ud trucks').map((p) => p.id)).toEqual(['ud_quon_10t', 'ud_condor_4t']);
    expect(searchVehiclePresets('', 'classic')).toHaveLength(8);
  });
});
