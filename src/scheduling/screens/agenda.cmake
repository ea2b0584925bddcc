# The agenda's screens (relative to src/scheduling/screens): the day agenda,
# the appointment entry, the two-week view with its confirmation, the patient
# lookup and the appointment book's choices.
set(ZK_SCHEDULING_SCREENS_AGENDA_SOURCES
    Agendamento.h Agendamento.cpp
    EmpregadoClinicaMedica.h EmpregadoClinicaMedica.cpp
    AgendamentoSemanal.h AgendamentoSemanal.cpp
    EmpregadoClinicaMedicaCons.h EmpregadoClinicaMedicaCons.cpp
    AgendamentoImp.h AgendamentoImp.cpp
)
