// Nepali feedback of the handwriting judge on the writing screens: an accepted stroke, each
// reason a stroke is refused, and a character written in the wrong stroke order.
const studyHandwriting: Record<string, string> = {
  studyHandwritingAccepted: 'सही!',
  studyHandwritingWrongDirection: 'उल्टो दिशा',
  studyHandwritingWrongStart: 'सुरुको बिन्दुबाट लेख्नुहोस्',
  studyHandwritingOffPath: 'रेखा अनुसार फेरि लेख्नुहोस्',
  studyHandwritingMissingHane: 'अन्त्यमा सफा हुक (हाने) बनाउनुहोस्!',
  studyHandwritingExtraHane: 'अन्त्यमा हुक नबनाई सफासँग रोक्नुहोस् (तोमे)!',
  studyHandwritingWrongStrokeOrder: 'लेख्ने क्रम जाँच्नुहोस्!',
};

export default studyHandwriting;
