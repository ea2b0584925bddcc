#pragma once
// The pickers of the eSocial code tables, one family (SeletorESocial): tables
// 13, 14, 15, 17 and 20, the countries (table 6, the code as three digits),
// the IBGE cities of one state, and the smaller table 01 of the worker
// categories (searched as typed, without the standards list). Each gives the
// chosen code back through its key (Chaves::Tabela13 ...).

#include "catalogues/screens/Tabela27.h"

class TfrmeSocial_Tabela13_ParteCorpoAtingida : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela13_ParteCorpoAtingida(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_Tabela14_AgenteCausAcidTrab : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela14_AgenteCausAcidTrab(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_Tabela15 : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela15(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_Tabela17_NatLesao : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela17_NatLesao(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_Tabela20 : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela20(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_TabelaPaises : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmeSocial_TabelaPaises(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmeSocial_TabelaCidadesIBGE : public SeletorESocial {
    Q_OBJECT
public:
    // `uf`: the state whose cities are listed, whatever is typed.
    TfrmeSocial_TabelaCidadesIBGE(TDMBase& dm, const QString& uf, QWidget* parent = nullptr);
};

class TfrmEs1_Tabela01 : public SeletorESocial {
    Q_OBJECT
public:
    explicit TfrmEs1_Tabela01(TDMBase& dm, QWidget* parent = nullptr);
};

namespace TabelasESocial {
// Registers the pickers under their keys.
void registra();
} // namespace TabelasESocial
