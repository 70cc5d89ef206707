/*
 * Tells the reflection layer which names in a scene file stand for which members of the test
 * components, and registers the components under their type names so that a file's "type" can
 * create them.
 */
#include "TestComponents.h"

namespace hh::datatest {

int Probe::wakeCount = 0;

// The "unknown field" row in SceneLoaderTest expects the names in this order, so reordering or
// adding a field here changes that message.
void Probe::Reflect(Reflector<Probe>& r) {
    r.Field("m_Value", &Probe::m_Value);
    r.Field("m_Target", &Probe::m_Target);
    r.Field("m_Other", &Probe::m_Other);
    r.Field("m_Peer", &Probe::m_Peer);
    r.Field("m_Points", &Probe::m_Points);
}

void KindSampler::Reflect(Reflector<KindSampler>& r) {
    r.Field("m_Flag", &KindSampler::m_Flag);
    r.Field("m_Count", &KindSampler::m_Count);
    r.Field("m_Ratio", &KindSampler::m_Ratio);
    r.Field("m_Precise", &KindSampler::m_Precise);
    r.Field("m_Label", &KindSampler::m_Label);
    r.Field("m_Icon", &KindSampler::m_Icon);
    r.Field("m_Mood", &KindSampler::m_Mood);
    r.Field("m_Offset2", &KindSampler::m_Offset2);
    r.Field("m_Offset", &KindSampler::m_Offset);
    r.Field("m_Plane", &KindSampler::m_Plane);
    r.Field("m_Tint", &KindSampler::m_Tint);
    r.Field("m_Hex", &KindSampler::m_Hex);
    r.Field("m_Turn", &KindSampler::m_Turn);
    r.Field("m_Target", &KindSampler::m_Target);
    r.Field("m_MarkerTransform", &KindSampler::m_MarkerTransform);
    r.Field("m_MarkerProbe", &KindSampler::m_MarkerProbe);
    r.Field("m_Tagger", &KindSampler::m_Tagger);
    r.Field("m_Numbers", &KindSampler::m_Numbers);
    r.Field("m_Switches", &KindSampler::m_Switches);
    r.Field("m_Objects", &KindSampler::m_Objects);
    r.Field("m_Moods", &KindSampler::m_Moods);
    r.Field("m_Route", &KindSampler::m_Route);
    // Goes through the setter rather than to the member, so each assignment also raises speedSets.
    r.Property("Speed", &KindSampler::speed, &KindSampler::SetSpeed);
}

// Without these lines a file that uses the type fails as an unknown component type.
HH_REGISTER_COMPONENT(Tagger);
HH_REGISTER_COMPONENT(Probe);
HH_REGISTER_COMPONENT(KindSampler);

}  // namespace hh::datatest
