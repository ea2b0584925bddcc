# The screens of the numbered forms that send the employee elsewhere:
# authorisations, referrals, exam requests, delivered exams, visual acuity
# (relative to src/printing/screens; their templates are built into the rules,
# src/printing/asoexterno.cmake).
set(ZK_PRINTING_SCREENS_TELAS_SOURCES
    TelaImpressaoFicha.h TelaImpressaoFicha.cpp
    RelAutorizacaoClinico.h RelAutorizacaoClinico.cpp
    RelAutorizacao.h RelAutorizacao.cpp
    RelPedidoExame.h RelPedidoExame.cpp
    AsoExamesEntregues.h AsoExamesEntregues.cpp
    RelAcuidade.h RelAcuidade.cpp
    TelasEncaminhamento.h TelasEncaminhamento.cpp
)
