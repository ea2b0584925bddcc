#pragma once
// The typed keys of the eSocial screens (esocial registers them).

#include "core/screens/Telas.h"

#include <QString>
#include <QVariantMap>

namespace Chaves {

// The digital certificates; as a picker, the chosen certificate's id.
inline const Telas::Chave<Telas::Nada, int> Certificados { "TfrmCertificado" };
// The environmental-records responsibles (of the selected client).
inline const Telas::ChaveSimples ResponsaveisRegAmb { "TfrmRespRegAmb" };
// The S-2240 launch of the environment updates (of the selected client).
inline const Telas::ChaveSimples AtualizacaoS2240 { "TfrmEsocialS2240Atualizacao" };
// The eSocial procedure alert with its title and message.
struct AlertaESocial {
    QString titulo;
    QString mensagem;
    bool operator==(const AlertaESocial&) const = default;
};
inline const Telas::Chave<AlertaESocial, Telas::Nada> AlertaProcedimento { "TfrmeSocialMens" };

// The work-accident communication of one employee: the header values of the
// event (EventosEmpregado::cabecalho), the altered event's key (0: an
// inclusion), the employee line and the title; the form writes on its save.
struct CAT {
    QVariantMap cabecalho;
    int idCodigo = 0;
    QString linhaEmpregado;
    QString titulo;
    bool operator==(const CAT&) const = default;
};
inline const Telas::Chave<CAT, Telas::Nada> FormularioCAT { "TfrmCatCad" };

// The pickers of the eSocial code tables: the chosen code. The cities are
// those of the state whose initials they are opened with.
inline const Telas::Chave<Telas::Nada, QString> Tabela13 { "TfrmeSocial_Tabela13_ParteCorpoAtingida" };
inline const Telas::Chave<Telas::Nada, QString> Tabela14 { "TfrmeSocial_Tabela14_AgenteCausAcidTrab" };
inline const Telas::Chave<Telas::Nada, QString> Tabela15 { "TfrmeSocial_Tabela15" };
inline const Telas::Chave<Telas::Nada, QString> Tabela17 { "TfrmeSocial_Tabela17_NatLesao" };
inline const Telas::Chave<Telas::Nada, QString> Tabela20 { "TfrmeSocial_Tabela20" };
inline const Telas::Chave<Telas::Nada, QString> Paises { "TfrmeSocial_TabelaPaises" }; // three digits
inline const Telas::Chave<QString, QString> CidadesIBGE { "TfrmeSocial_TabelaCidadesIBGE" };
// Table 01, the worker categories: the chosen category's code.
inline const Telas::Chave<Telas::Nada, QString> CategoriasTrabalhador { "TfrmEs1_Tabela01" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples EPILancamentoESOCIAL { "TfrmEPILancamentoESOCIAL" };
inline const Telas::ChaveSimples ESocial { "TfrmeSocial" };

} // namespace Chaves
