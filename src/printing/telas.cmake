# The printouts of a saved record that send the employee elsewhere: the
# clinical-exam authorisation, the referral guide, the exam request and the
# delivered exams (relative to src/printing).
set(ZK_PRINTING_TELAS_SOURCES
    AutorizacaoClinico.h AutorizacaoClinico.cpp
    AutorizacaoExames.h AutorizacaoExames.cpp
    PedidoExame.h PedidoExame.cpp
    ExamesEntregues.h ExamesEntregues.cpp
)
