import { ComingSoonPanel } from '../ComingSoon';

export default function ServiceComingSoon() {
  return (
    <div className="tab-screen" data-screen="service">
      <ComingSoonPanel feature="service" />
    </div>
  );
}
