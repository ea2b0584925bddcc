# The agenda's rules (relative to src/scheduling): the professional's day and
# slots, the appointments and their writes, the lookup and the book's rows
# with their templates.
set(ZK_SCHEDULING_AGENDA_SOURCES
    Agenda.h Agenda.cpp
    Agendamentos.h Agendamentos.cpp
    ConsultaAgendamentos.h ConsultaAgendamentos.cpp
    RelatorioAgendamento.h RelatorioAgendamento.cpp agenda.qrc
)
